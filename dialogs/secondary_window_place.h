#pragma once
// Where the names dialog, the cross-out dialog and the instructions window open: the frame's
// top-left, in pixels of a plain screen (scale 1).

#include <QPoint>

namespace quintolo {

inline constexpr QPoint SecondaryWindowPosition(200, 108);

} // namespace quintolo
