/*
 * Each shape is a point test, contains, behind a factory function that hands it out as a shared
 * pointer. Lines, rings, rounded rectangles and discs use half-open or strict bounds, so that a
 * sample exactly on an edge is settled the same way each time. Discs work in the coordinates of a
 * Frame, the rest directly in picture coordinates.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

class PolygonShape : public Shape {
public:
    explicit PolygonShape(QPolygonF corners) : corners_(std::move(corners)) {}
    bool contains(QPointF p) const override { return corners_.containsPoint(p, Qt::OddEvenFill); }

private:
    QPolygonF corners_;
};

class LineShape : public Shape {
public:
    LineShape(QPointF a, QPointF b, double width) : a_(a), b_(b), half_(width / 2) {}

    bool contains(QPointF p) const override {
        const QPointF d = b_ - a_;
        // The longer extent is the major axis; for steep lines x and y are swapped, so covers
        // needs to handle one case only. An exact diagonal counts as flat.
        if (std::abs(d.x()) >= std::abs(d.y()))
            return covers(p.x(), p.y(), a_.x(), a_.y(), d.x(), d.y());
        return covers(p.y(), p.x(), a_.y(), a_.x(), d.y(), d.x());
    }

private:
    // Along the major axis the line reaches half a width past its ends; across it, the sample
    // lies in [-half, half) of the line's position, so a tie goes to one pixel only.
    bool covers(double major, double minor, double start, double startMinor, double length,
                double rise) const {
        // The line may run either way, so length can be negative and the ends are sorted here.
        const double lo = std::min(start, start + length) - half_;
        const double hi = std::max(start, start + length) + half_;
        if (major < lo || major >= hi)
            return false;
        // As length is the larger extent, it is zero only when both ends coincide; the line is
        // then a square of its own width.
        double t = length == 0 ? 0 : (major - start) / length;
        // In the half width past each end the line keeps the end's position instead of running on
        // along its slope.
        t = std::clamp(t, 0.0, 1.0);
        const double offset = minor - (startMinor + t * rise);
        // For a line of width 1 from (2, 16) to (32, 31), t is 0.5 at x 17 and the line lies at
        // 23.5: y 23 has offset -0.5 and is in, y 24 has offset 0.5 and is out.
        return offset >= -half_ && offset < half_;
    }

    QPointF a_;
    QPointF b_;
    double half_;
};

class DiscShape : public Shape {
public:
    DiscShape(const Frame& frame, double u, double v, double radius)
        : frame_(frame), u_(u), v_(v), radius_(radius) {}

    bool contains(QPointF p) const override {
        // Solve p = origin + u * axisU + v * axisV for u and v.
        const QPointF q = p - frame_.origin;
        const QPointF a = frame_.axisU;
        const QPointF b = frame_.axisV;
        // Cramer's rule divides by this, so the two axes must not be parallel or zero.
        const double det = a.x() * b.y() - a.y() * b.x();
        const double u = (q.x() * b.y() - q.y() * b.x()) / det;
        const double v = (a.x() * q.y() - a.y() * q.x()) / det;
        const double du = u - u_;
        const double dv = v - v_;
        // Measured in frame units, which is what makes the disc an ellipse when the frame is
        // slanted.
        return du * du + dv * dv < radius_ * radius_;
    }

private:
    Frame frame_;
    double u_;
    double v_;
    double radius_;
};

class RingArcShape : public Shape {
public:
    RingArcShape(QPointF centre, double inner, double outer, double from, double span)
        : centre_(centre), inner_(inner), outer_(outer), from_(from), span_(span) {}

    bool contains(QPointF p) const override {
        const QPointF d = p - centre_;
        const double r = std::hypot(d.x(), d.y());
        if (r < inner_ || r >= outer_)
            return false;
        // The picture's y axis points down; angles are counted as the eye sees them.
        double angle = std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi - from_;
        // Adding two turns keeps the value positive for fmod, which would otherwise return a
        // negative remainder. With a start of 8 and a span of 292, a point straight below the
        // centre gives -98, then 262, and is in; one at -30 degrees gives 322 and is out.
        angle = std::fmod(angle + 720, 360);
        return angle < span_;
    }

private:
    QPointF centre_;
    double inner_;
    double outer_;
    double from_;
    double span_;
};

class RoundedRectShape : public Shape {
public:
    RoundedRectShape(const QRectF& rect, double radius) : rect_(rect), radius_(radius) {}

    bool contains(QPointF p) const override {
        if (p.x() < rect_.left() || p.x() >= rect_.right() || p.y() < rect_.top() ||
            p.y() >= rect_.bottom())
            return false;
        // Distance from the inner rectangle whose corners are the centres of the roundings.
        const QRectF core = rect_.adjusted(radius_, radius_, -radius_, -radius_);
        // Zero between the core's edges, so along the straight sides only the other axis counts.
        // For a rectangle from 0.5 to 29.5 with radius 5, the point (1, 1) is 4.5 away on both
        // axes; 40.5 exceeds 25, so the corner is cut there.
        const double dx = std::max({core.left() - p.x(), 0.0, p.x() - core.right()});
        const double dy = std::max({core.top() - p.y(), 0.0, p.y() - core.bottom()});
        return dx * dx + dy * dy < radius_ * radius_;
    }

private:
    QRectF rect_;
    double radius_;
};

} // namespace

ShapePtr polygon(const QPolygonF& corners) {
    return std::make_shared<PolygonShape>(corners);
}

ShapePtr line(QPointF a, QPointF b, double width) {
    return std::make_shared<LineShape>(a, b, width);
}

ShapePtr disc(const Frame& frame, double u, double v, double radius) {
    return std::make_shared<DiscShape>(frame, u, v, radius);
}

ShapePtr circle(QPointF centre, double radius) {
    // With unit axes, frame units are base pixels, so the radius needs no conversion.
    return disc(Frame{centre, QPointF(1, 0), QPointF(0, 1)}, 0, 0, radius);
}

ShapePtr ringArc(QPointF centre, double innerRadius, double outerRadius, double fromDegrees,
                 double spanDegrees) {
    return std::make_shared<RingArcShape>(centre, innerRadius, outerRadius, fromDegrees,
                                          spanDegrees);
}

ShapePtr roundedRect(const QRectF& rect, double cornerRadius) {
    return std::make_shared<RoundedRectShape>(rect, cornerRadius);
}

} // namespace pictures
