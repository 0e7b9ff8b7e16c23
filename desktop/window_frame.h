#pragma once
// The frame around a top-level window as a player sees it: as the window manager draws it, and
// where the two rules of placing put it, always within the available area of the screen. Also the
// frame of the classic standard window (4-pixel borders and a 19-pixel title bar), so that a window
// given by its outer size gets its client size here.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quintolo {

// The frame width left plus right, and the title bar plus the borders above and below.
inline constexpr int FrameWidthExtra = 8;
inline constexpr int FrameHeightExtra = 27;

// The client size of a classic standard window with the given outer size.
QSize clientSizeForOuter(QSize outer);

// Where the two rules put a frame of the outer size in the area: its top-left corner at the
// point, or centred; where the frame would then reach past the area, just so far back that it
// does not.
QPoint placedAt(QPoint topLeftOfFrame, QSize outer, QRect area);
QPoint centredIn(QSize outer, QRect area);

// The frame around a top-level window, in the window's own pixels: as the window manager draws
// it, or will draw it once the window is shown.
QMargins frameMargins(QWidget* window);

// The top-left corner for a frame that should stand where it stands, moved as little as keeps it
// inside the area. A frame larger than the area keeps its left or top edge on the area's, so that
// the title bar stays in reach.
QPoint keptInside(QRect frame, QRect area);

} // namespace quintolo
