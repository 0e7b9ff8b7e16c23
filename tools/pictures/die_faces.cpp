#include "die_drawing.h"
#include "pictures.h"
#include "vga_palette.h"

namespace pictures {

QImage dieFace(int value, int scale) {
    // A 2:1 pixel-art view: the top face is a rhombus 60 wide and 30 high, the sides 30 high.
    const DieView view{QPointF(32, 1), QPointF(2, 16), QPointF(32, 31), QPointF(62, 16), 30};
    const DieLook look{vga::white, vga::lightGrey, vga::white, vga::black, vga::black, 1, 0.1};

    Scene scene;
    scene.add(polygon(QRectF(-1, -1, 66, 66)), vga::magenta);
    addDie(scene, view, look, value);
    return toVgaIndexed(scene.render(QSize(64, 64), scale));
}

} // namespace pictures
