#include "die_drawing.h"
#include "pictures.h"
#include "vga_palette.h"

namespace pictures {

QImage aboutDie(int scale) {
    // Five up, for the game's name; smoothed edges, as the picture is shown reduced.
    const DieView view{QPointF(39, 5), QPointF(5, 22), QPointF(39, 39), QPointF(73, 22), 33};
    const DieLook look{vga::white, vga::white, vga::white, vga::black, vga::black, 1.5, 0.1};

    Scene scene;
    scene.add(polygon(QRectF(-1, -1, 80, 80)), vga::lightGrey);
    addDie(scene, view, look, 5);
    return scene.render(QSize(78, 78), scale, 4);
}

} // namespace pictures
