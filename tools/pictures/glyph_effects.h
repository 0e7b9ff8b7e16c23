#pragma once

#include <QColor>
#include <QImage>

namespace pictures {

// Recolours the rim of the glyph's shape: every opaque pixel with a transparent pixel (or the
// border of the picture) within `width` pixels straight left, right, above or below it.
void shadeRim(QImage& glyph, QColor rim, int width);

// Paints `layer` over `glyph`; both are the same size.
void paintOver(QImage& glyph, const QImage& layer);

// The classic greyed twin of a glyph: its shape in dark grey over a white copy of the shape
// moved `scale` pixels right and down; transparent elsewhere.
QImage disabledGlyph(const QImage& glyph, int scale);

} // namespace pictures
