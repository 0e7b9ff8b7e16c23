#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <memory>
#include <vector>

namespace pictures {

// A region of the picture plane. Coordinates are in pixels of the picture at its base size,
// with the centre of pixel (i, j) at (i, j); a picture drawn at a larger scale samples the same
// plane more finely.
class Shape {
public:
    virtual ~Shape() = default;
    virtual bool contains(QPointF p) const = 0;
};

using ShapePtr = std::shared_ptr<const Shape>;

// Shapes painted one over the other in the order they were added.
class Scene {
public:
    void add(ShapePtr shape, QColor colour);

    // The colour of the last shape holding p, or transparent.
    QColor colourAt(QPointF p) const;

    // Renders the base size times `scale`. With samples == 1 every pixel takes the colour at its
    // centre, so only the scene's own colours appear; with more, each pixel averages a grid of
    // samples x samples points.
    QImage render(QSize baseSize, int scale, int samples = 1) const;

private:
    struct Layer {
        ShapePtr shape;
        QColor colour;
    };
    std::vector<Layer> layers_;
};

} // namespace pictures
