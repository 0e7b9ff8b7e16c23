/*
 * Gives pip centres on a grid of quarter, half and three quarters of the face's edge, leaving size
 * and perspective to the caller.
 */
#include "pip_layout.h"

namespace pictures {

QList<QPointF> pipLayout(int value) {
    constexpr double near = 0.25;
    constexpr double mid = 0.5;
    constexpr double far = 0.75;
    const QPointF centre(mid, mid);
    switch (value) {
    case 1:
        return {centre};
    case 2:
        return {{near, near}, {far, far}};
    case 3:
        return {{near, near}, centre, {far, far}};
    case 4:
        return {{near, near}, {far, near}, {near, far}, {far, far}};
    case 5:
        return {{near, near}, {far, near}, centre, {near, far}, {far, far}};
    case 6:
        // Two columns of three, at x 0.25 and 0.75.
        return {{near, near}, {near, mid}, {near, far}, {far, near}, {far, mid}, {far, far}};
    default:
        return {};
    }
}

} // namespace pictures
