/*
 * Keeps a stack of coloured shapes and turns it into an image by asking, for each sample point,
 * which shape lies on top. Nothing is blended between layers: a half-transparent shape hides what
 * is below it.
 */
#include "scene.h"

namespace pictures {

void Scene::add(ShapePtr shape, QColor colour) {
    layers_.push_back({std::move(shape), colour});
}

QColor Scene::colourAt(QPointF p) const {
    // Searched from the newest layer back, so the first hit is the topmost.
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        if (it->shape->contains(p))
            return it->colour;
    }
    return Qt::transparent;
}

QImage Scene::render(QSize baseSize, int scale, int samples) const {
    QImage image(baseSize * scale, QImage::Format_ARGB32);
    // Distance between samples in base pixels. At scale 2 with one sample it is 0.5, so image
    // columns 0 and 1 sample x at -0.25 and 0.25, both within base pixel 0.
    const double step = 1.0 / (scale * samples);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Premultiplied sums, so that transparent samples do not darken the edges.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const QPointF p((x * samples + sx + 0.5) * step - 0.5,
                                    (y * samples + sy + 0.5) * step - 0.5);
                    const QColor c = colourAt(p);
                    r += c.redF() * c.alphaF();
                    g += c.greenF() * c.alphaF();
                    b += c.blueF() * c.alphaF();
                    a += c.alphaF();
                }
            }
            const double n = samples * samples;
            QColor out = Qt::transparent;
            if (a > 0)
                out = QColor::fromRgbF(float(r / a), float(g / a), float(b / a), float(a / n));
            image.setPixelColor(x, y, out);
        }
    }
    return image;
}

} // namespace pictures
