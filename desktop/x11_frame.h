#pragma once
// What the X window manager says of the frame it draws around a window of ours. Only Qt's xcb
// platform can ask; everywhere else nothing is known from here.

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

namespace quintolo {

// The frame around a top-level window in device pixels: as the window manager draws it, or, for
// a window not yet shown, as it will draw it (the manager is asked before the window is mapped).
// No frame at all where no window manager runs. Nothing where the platform is not X or the
// window manager does not tell.
std::optional<QMargins> X11FrameExtents(QWidget* window);

// Where the top-left corner of a shown window's own area stands on the screen, in device pixels,
// as the X server has it; nothing while it is not on the screen or where the platform is not X.
std::optional<QPoint> X11ClientOrigin(QWidget* window);

// Whether the window manager has taken a shown window's list of states away, as one may when it
// leaves no state (so neither maximised nor minimised); false where the platform is not X.
bool X11WithoutStates(QWidget* window);

// Asks the window manager to maximise a shown window anew: out of the state and back into it, for
// a window manager that took the request while the window's size hints still held it back. Does
// nothing where the platform is not X.
void X11Remaximise(QWidget* window);

} // namespace quintolo
