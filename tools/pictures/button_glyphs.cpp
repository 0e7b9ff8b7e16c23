#include "glyph_effects.h"
#include "pictures.h"
#include "shapes.h"
#include "vga_palette.h"

namespace pictures {

namespace {

constexpr QSize glyphSize(16, 16);
const QPointF glyphCentre(7.5, 7.5);

QImage layer(ShapePtr shape, QColor colour, int scale) {
    Scene scene;
    scene.add(std::move(shape), colour);
    return scene.render(glyphSize, scale);
}

} // namespace

QImage rollGlyph(int scale) {
    // A ring turning clockwise around an exclamation mark: from its tail at the lower right it
    // runs round by the bottom, left and top and ends in a head on the right that points down,
    // towards the gap. At the base size the ring is two pixels thick.
    Scene arrow;
    arrow.add(ringArc(glyphCentre, 5.2, 7.15, 8, 292), vga::red);
    arrow.add(polygon({QPointF(10.5, 6.5), QPointF(15.5, 6.5), QPointF(13.0, 9.5)}), vga::red);
    QImage glyph = arrow.render(glyphSize, scale);

    Scene mark;
    mark.add(polygon(QRectF(6.5, 3.5, 2, 5)), vga::black);
    mark.add(polygon(QRectF(6.5, 9.5, 2, 2)), vga::black);
    paintOver(glyph, mark.render(glyphSize, scale));
    return glyph;
}

QImage nextGlyph(int scale) {
    // A short shaft and a broad head, pointing right.
    QImage glyph =
        layer(polygon({QPointF(1.5, 5.5), QPointF(7.5, 5.5), QPointF(7.5, 1.5), QPointF(14.0, 7.5),
                       QPointF(7.5, 13.5), QPointF(7.5, 9.5), QPointF(1.5, 9.5)}),
              vga::red, scale);
    shadeRim(glyph, vga::darkRed, scale);
    return glyph;
}

QImage checkGlyph(int scale) {
    QImage glyph = layer(polygon({QPointF(1.0, 7.5), QPointF(3.5, 5.0), QPointF(6.0, 7.5),
                                  QPointF(12.5, 1.0), QPointF(15.0, 3.5), QPointF(6.0, 12.5)}),
                         vga::green, scale);
    shadeRim(glyph, vga::darkGreen, scale);
    return glyph;
}

} // namespace pictures
