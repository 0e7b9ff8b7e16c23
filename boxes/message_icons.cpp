#include "boxes/message_icons.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace quintolo {

namespace {

// All drawing is in logical pixels on the 32 x 32 square; the painter maps them onto the
// device pixels of the pixmap.
constexpr QPointF kCentre(16.0, 16.0);
constexpr qreal kDiscRadius = 14.5;

// A polygon whose corners are rounded off with the given radius.
QPainterPath roundedPolygon(const std::array<QPointF, 3>& corners, qreal radius) {
    QPainterPath path;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& previous = corners[(i + n - 1) % n];
        const QPointF& corner = corners[i];
        const QPointF& next = corners[(i + 1) % n];
        const QLineF in(corner, previous);
        const QLineF out(corner, next);
        const QPointF from = in.pointAt(radius / in.length());
        const QPointF to = out.pointAt(radius / out.length());
        if (i == 0) {
            path.moveTo(from);
        } else {
            path.lineTo(from);
        }
        path.quadTo(corner, to);
    }
    path.closeSubpath();
    return path;
}

// The round sign the other kinds share: a disc lit from the upper left, with a thin rim.
void drawDisc(QPainter& p, const QColor& light, const QColor& base, const QColor& dark,
              const QColor& rim, qreal rimWidth) {
    QRadialGradient fill(QPointF(12.0, 10.0), 19.0, QPointF(10.5, 8.5));
    fill.setColorAt(0.0, light);
    fill.setColorAt(0.55, base);
    fill.setColorAt(1.0, dark);
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(fill);
    p.drawEllipse(kCentre, kDiscRadius, kDiscRadius);
}

void drawWarning(QPainter& p) {
    const QPainterPath triangle =
        roundedPolygon({QPointF(16.0, 2.0), QPointF(30.75, 28.75), QPointF(1.25, 28.75)}, 2.5);
    QLinearGradient fill(QPointF(16.0, 2.0), QPointF(16.0, 29.0));
    fill.setColorAt(0.0, QColor(0xff, 0xf4, 0x8a));
    fill.setColorAt(1.0, QColor(0xf5, 0xc2, 0x00));
    p.setPen(QPen(QColor(0x4a, 0x38, 0x00), 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);

    // The exclamation mark: a bar narrowing downwards, and its point.
    const QColor ink(0x14, 0x14, 0x14);
    QPainterPath bar;
    bar.moveTo(14.1, 11.0);
    bar.cubicTo(14.1, 9.2, 17.9, 9.2, 17.9, 11.0);
    bar.lineTo(16.8, 20.4);
    bar.cubicTo(16.7, 21.3, 15.3, 21.3, 15.2, 20.4);
    bar.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(bar);
    p.drawEllipse(QPointF(16.0, 24.4), 1.9, 1.9);
}

void drawError(QPainter& p) {
    drawDisc(p, QColor(0xff, 0x9a, 0x8a), QColor(0xe2, 0x26, 0x1c), QColor(0xa8, 0x10, 0x0a),
             QColor(0x6a, 0x08, 0x04), 1.0);
    // The cross.
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.0, 11.0), QPointF(21.0, 21.0));
    p.drawLine(QPointF(21.0, 11.0), QPointF(11.0, 21.0));
}

void drawInformation(QPainter& p) {
    drawDisc(p, QColor(0x8c, 0xc4, 0xff), QColor(0x23, 0x6c, 0xdc), QColor(0x10, 0x3f, 0x9e),
             QColor(0x0a, 0x2c, 0x6e), 1.0);
    // The letter "i": its dot, and a stem standing on a short foot.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16.0, 9.0), 2.3, 2.3);
    QPainterPath stem;
    stem.addRoundedRect(QRectF(14.0, 13.0, 4.0, 11.0), 0.8, 0.8);
    stem.addRoundedRect(QRectF(12.5, 22.5, 7.0, 2.0), 0.6, 0.6);
    stem.addRoundedRect(QRectF(12.5, 13.0, 3.0, 2.0), 0.6, 0.6);
    stem.setFillRule(Qt::WindingFill);
    p.drawPath(stem.simplified());
}

void drawQuestion(QPainter& p) {
    const QColor blue(0x1f, 0x5c, 0xc8);
    drawDisc(p, Qt::white, QColor(0xf4, 0xf8, 0xff), QColor(0xc8, 0xd8, 0xf0), blue, 1.6);
    // The question mark: a hook drawn with a round pen, and its point.
    QPainterPath hook;
    const QRectF bow(QPointF(11.6, 7.4), QPointF(20.4, 16.2));
    hook.arcMoveTo(bow, 165.0);
    hook.arcTo(bow, 165.0, -225.0);
    hook.cubicTo(QPointF(17.0, 16.8), QPointF(16.0, 17.4), QPointF(16.0, 19.6));
    p.setPen(QPen(blue, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(16.0, 24.2), 2.0, 2.0);
}

// Our picture of a standard icon.
void drawSign(QPainter& p, QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        drawWarning(p);
        break;
    case QMessageBox::Critical:
        drawError(p);
        break;
    case QMessageBox::Information:
        drawInformation(p);
        break;
    case QMessageBox::Question:
        drawQuestion(p);
        break;
    case QMessageBox::NoIcon:
        break;
    }
}

} // namespace

QPixmap messageIcon(TMsgDlgType kind, qreal devicePixelRatio) {
    if (!(devicePixelRatio > 0.0)) {
        devicePixelRatio = 1.0;
    }
    const int side = static_cast<int>(std::lround(kMessageIconSize * devicePixelRatio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawSign(p, KindOf(kind).icon);
    return pixmap;
}

} // namespace quintolo
