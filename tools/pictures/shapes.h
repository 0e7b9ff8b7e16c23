#pragma once

#include "scene.h"

#include <QPolygonF>
#include <QRectF>

namespace pictures {

// The inside of a polygon (odd-even rule).
ShapePtr polygon(const QPolygonF& corners);

// A straight line from a to b, `width` thick across its major axis: a line flatter than 45
// degrees covers `width` pixels in every column it crosses, a steeper one `width` pixels in
// every row. At the base size and width 1 this is the one-pixel staircase of pixel art.
ShapePtr line(QPointF a, QPointF b, double width);

// A parallelogram seen as a square: the point origin + u * axisU + v * axisV for u and v
// in [0, 1]. Pips and faces of a die in perspective are drawn in such frames.
struct Frame {
    QPointF origin;
    QPointF axisU;
    QPointF axisV;

    QPointF map(double u, double v) const { return origin + u * axisU + v * axisV; }
};

// A disc of `radius` (in frame units) around (u, v) of the frame; an ellipse on the picture.
ShapePtr disc(const Frame& frame, double u, double v, double radius);

// A plain circle of the picture.
ShapePtr circle(QPointF centre, double radius);

// The part of the ring between two radii that lies between two angles (degrees,
// counter-clockwise from the positive x axis as the picture is seen, from `fromDegrees`
// through `spanDegrees`).
ShapePtr ringArc(QPointF centre, double innerRadius, double outerRadius, double fromDegrees,
                 double spanDegrees);

// A rectangle with quarter-circle corners of `cornerRadius`.
ShapePtr roundedRect(const QRectF& rect, double cornerRadius);

} // namespace pictures
