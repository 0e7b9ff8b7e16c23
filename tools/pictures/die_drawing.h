#pragma once

#include "scene.h"
#include "shapes.h"

#include <utility>

namespace pictures {

// A die seen from above one of its top corners: the top face is the parallelogram
// back-left-front-right, and the two side faces hang `height` pixels below the edges
// left-front and front-right.
struct DieView {
    QPointF back;
    QPointF left;
    QPointF front;
    QPointF right;
    double height = 0;

    Frame topFace() const { return {back, right - back, left - back}; }
    Frame leftFace() const { return {left, front - left, QPointF(0, height)}; }
    Frame rightFace() const { return {front, right - front, QPointF(0, height)}; }
};

struct DieLook {
    QColor top;
    QColor left;
    QColor right;
    QColor outline;
    QColor pips;
    double outlineWidth = 1;
    double pipRadius = 0.1; // in units of a face's edge
};

// The values on the left and right faces when `top` is on top, as on a real die: opposite
// faces add up to seven, and 1, 2, 3 run counter-clockwise around their corner. Values
// outside 1 to 6 give {0, 0}.
std::pair<int, int> sideValues(int top);

// Adds the die with `top` pips up, its sides showing the matching values.
void addDie(Scene& scene, const DieView& view, const DieLook& look, int top);

} // namespace pictures
