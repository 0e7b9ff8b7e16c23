/*
 * Pixel effects for glyphs that are already rendered: one recolours the rim, one paints an image
 * over another, one builds a greyed twin. Rim and twin ask only whether a pixel's alpha is above
 * zero, and count everything outside the image as transparent.
 */
#include "glyph_effects.h"

#include "vga_palette.h"

#include <QPainter>

namespace pictures {

namespace {

bool opaqueAt(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > 0;
}

} // namespace

void shadeRim(QImage& glyph, QColor rim, int width) {
    // The tests read this copy, so pixels recoloured earlier in the loop cannot change the shape,
    // whatever alpha the rim colour has.
    const QImage shape = glyph;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (!opaqueAt(shape, x, y))
                continue;
            bool onRim = false;
            for (int k = 1; k <= width && !onRim; ++k)
                onRim = !opaqueAt(shape, x - k, y) || !opaqueAt(shape, x + k, y) ||
                        !opaqueAt(shape, x, y - k) || !opaqueAt(shape, x, y + k);
            if (onRim)
                glyph.setPixelColor(x, y, rim);
        }
    }
}

void paintOver(QImage& glyph, const QImage& layer) {
    QPainter painter(&glyph);
    painter.drawImage(0, 0, layer);
}

QImage disabledGlyph(const QImage& glyph, int scale) {
    QImage twin(glyph.size(), QImage::Format_ARGB32);
    twin.fill(Qt::transparent);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            // The shape comes first, so the white copy shows only beside it.
            if (opaqueAt(glyph, x, y))
                twin.setPixelColor(x, y, vga::darkGrey);
            else if (opaqueAt(glyph, x - scale, y - scale))
                twin.setPixelColor(x, y, vga::white);
        }
    }
    return twin;
}

} // namespace pictures
