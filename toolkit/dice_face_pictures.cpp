#include "toolkit/dice_face_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>

namespace quintolo {
namespace {

// The face picture with every pixel of its transparent colour, that of its bottom-left
// pixel, set to the given colour.
QImage recoloured(int face, const QColor& color) {
    QImage picture(diceFacePath(face));
    if (picture.isNull()) {
        return picture;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    const QRgb fill = color.rgba();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == transparent) {
                line[x] = fill;
            }
        }
    }
    return picture;
}

} // namespace

QString diceFacePath(int face) {
    return QStringLiteral(":/images/face%1.png").arg(face);
}

QPixmap diceFaceSquare(int face, const QColor& color) {
    const QString key =
        QStringLiteral("quintolo-die-%1-%2").arg(face).arg(color.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap square;
    if (QPixmapCache::find(key, &square)) {
        return square;
    }
    QImage image(kDiceSquareSize, kDiceSquareSize, QImage::Format_ARGB32);
    image.fill(color);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(1, 1, recoloured(face, color));
    }
    square = QPixmap::fromImage(image);
    QPixmapCache::insert(key, square);
    return square;
}

} // namespace quintolo
