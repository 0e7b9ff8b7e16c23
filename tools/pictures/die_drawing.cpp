#include "die_drawing.h"

#include "pip_layout.h"

#include <array>

namespace pictures {

namespace {

using Axis = std::array<int, 3>;

// The outward direction of the face with the given value on a die whose 1, 2 and 3 face
// along x, y and z.
Axis direction(int value) {
    switch (value) {
    case 1:
        return {1, 0, 0};
    case 6:
        return {-1, 0, 0};
    case 2:
        return {0, 1, 0};
    case 5:
        return {0, -1, 0};
    case 3:
        return {0, 0, 1};
    default:
        return {0, 0, -1};
    }
}

int determinant(const Axis& a, const Axis& b, const Axis& c) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

void addFace(Scene& scene, const Frame& face, QColor fill, const DieLook& look, int value) {
    scene.add(polygon({face.map(0, 0), face.map(1, 0), face.map(1, 1), face.map(0, 1)}), fill);
    // A lone pip is drawn larger, as on most dice.
    const double radius = value == 1 ? look.pipRadius * 1.4 : look.pipRadius;
    for (const QPointF& pip : pipLayout(value))
        scene.add(disc(face, pip.x(), pip.y(), radius), look.pips);
}

} // namespace

std::pair<int, int> sideValues(int top) {
    // The left face shows the next value after the top one that lies beside it, so that the
    // six pictures do not all show the same side.
    if (top < 1 || top > 6)
        return {0, 0};
    for (int step = 1; step < 6; ++step) {
        const int left = (top - 1 + step) % 6 + 1;
        if (left == 7 - top)
            continue;
        for (int right = 1; right <= 6; ++right) {
            if (right == top || right == 7 - top || right == left || right == 7 - left)
                continue;
            // As seen from outside, top, left and right follow each other counter-clockwise.
            if (determinant(direction(top), direction(left), direction(right)) > 0)
                return {left, right};
        }
    }
    return {0, 0};
}

void addDie(Scene& scene, const DieView& view, const DieLook& look, int top) {
    const auto [leftValue, rightValue] = sideValues(top);
    addFace(scene, view.topFace(), look.top, look, top);
    addFace(scene, view.leftFace(), look.left, look, leftValue);
    addFace(scene, view.rightFace(), look.right, look, rightValue);

    const QPointF down(0, view.height);
    const QPointF corners[] = {view.back,         view.right,       view.right + down,
                               view.front + down, view.left + down, view.left};
    const double w = look.outlineWidth;
    for (int i = 0; i < 6; ++i)
        scene.add(line(corners[i], corners[(i + 1) % 6], w), look.outline);
    scene.add(line(view.left, view.front, w), look.outline);
    scene.add(line(view.front, view.right, w), look.outline);
    scene.add(line(view.front, view.front + down, w), look.outline);
}

} // namespace pictures
