#include "pictures.h"
#include "shapes.h"
#include "vga_palette.h"

namespace pictures {

QImage appIcon(int scale) {
    // The face covers pixels 1 to 29; the row and column beyond hold its shadow.
    const QRectF face(0.5, 0.5, 29, 29);
    Scene scene;
    scene.add(roundedRect(face.translated(1.5, 1.5), 5), QColor(0, 0, 0, 96));
    scene.add(roundedRect(face, 5), vga::black);
    // Lit from the upper left: shaded along the lower and right edges.
    scene.add(roundedRect(face.adjusted(1, 1, -1, -1), 4), vga::darkGrey);
    scene.add(roundedRect(face.adjusted(1, 1, -2, -2), 4), vga::lightGrey);
    scene.add(roundedRect(face.adjusted(1, 1, -3, -3), 4), vga::white);
    for (double x : {9.0, 21.0}) {
        for (double y : {8.0, 15.0, 22.0})
            scene.add(circle(QPointF(x, y), 2.6), vga::black);
    }
    return scene.render(QSize(32, 32), scale);
}

} // namespace pictures
