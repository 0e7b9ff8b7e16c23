#pragma once

#include <QFont>

namespace quintolo {

// The font every window and control uses: "MS Sans Serif" at the given pixel size, falling
// back to a plain sans-serif family (DejaVu Sans, Liberation Sans) where it is not installed.
QFont appFont(int pixelSize = 11);

} // namespace quintolo
