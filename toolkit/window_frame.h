#pragma once
// Placing top-level windows, and the frame of the classic standard window: 4-pixel borders
// and a 19-pixel title bar, so a window given by its outer size gets its client size here.

#include <QPoint>
#include <QSize>

class QWidget;

namespace quintolo {

// The frame width left plus right, and the title bar plus the borders above and below.
inline constexpr int FrameWidthExtra = 8;
inline constexpr int FrameHeightExtra = 27;

// Moves a top-level window so that the top-left corner of its frame lies at the point.
void placeAt(QWidget* window, QPoint topLeftOfFrame);

// The client size of a classic standard window with the given outer size.
QSize clientSizeForOuter(QSize outer);

// Centres a top-level window, frame included, on the available area of its screen.
void centerOnScreen(QWidget* window);

} // namespace quintolo
