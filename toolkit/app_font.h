#pragma once

#include <QFont>

namespace quintolo {

// The font every window and control uses: "MS Sans Serif" at the given pixel size where it is
// installed, otherwise the first installed of Liberation Sans, DejaVu Sans Condensed, DejaVu Sans
// and the generic sans-serif family.
QFont appFont(int pixelSize = 11);

} // namespace quintolo
