#pragma once
// Keeping a top-level window where its rule puts it. The window is placed at once, by the frame
// the window manager announces; once the window is shown, the frame the window manager really
// drew, or a place it chose by a rule of its own, is corrected within the first moments, before a
// player can take the window. When the screen changes size, a window that no longer lies on it is
// moved just so far that it does again.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace quintolo {

// The top-left corner of a frame of the outer size in the available area.
using PlacementRule = std::function<QPoint(QSize outer, QRect area)>;

// Places the window by the rule now and keeps it there as described above; a later call for the
// same window replaces the rule.
void keepPlaced(QWidget* window, PlacementRule rule);

// The two rules: the top-left corner of the window's frame at the point, or the frame centred on
// the available area of the window's screen (desktop/window_frame.h).
void placeAt(QWidget* window, QPoint topLeftOfFrame);
void centerOnScreen(QWidget* window);

} // namespace quintolo
