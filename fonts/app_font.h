#pragma once

#include <QFont>

namespace quintolo {

// The font every window and control uses, at the given pixel size: "MS Sans Serif" where it is
// installed, else Liberation Sans, else DejaVu Sans Condensed, DejaVu Sans or the generic
// sans-serif family.
QFont appFont(int pixelSize = 11);

} // namespace quintolo
