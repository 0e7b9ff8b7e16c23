#pragma once
// What the X window manager says of the frame it draws around a window of ours. Only Qt's xcb
// platform can ask; everywhere else nothing is known from here.

#include <QMargins>

#include <optional>

class QWidget;

namespace quintolo {

// The frame around a top-level window in device pixels: as the window manager draws it, or, for
// a window not yet shown, as it will draw it (the manager is asked before the window is mapped).
// No frame at all where no window manager runs. Nothing where the platform is not X or the
// window manager does not tell.
std::optional<QMargins> X11FrameExtents(QWidget* window);

} // namespace quintolo
