#include "controls/dice_face_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>

#include <algorithm>
#include <cmath>

namespace quintolo {
namespace {

// The face picture with every pixel of its transparent colour, that of its bottom-left
// pixel, set to the given colour. Its pixels are taken as they are stored: the ratio that
// the reader gives an "@2x" file is dropped, so the square is put together pixel by pixel.
QImage recoloured(const QString& path, const QColor& color) {
    QImage picture(path);
    if (picture.isNull()) {
        return picture;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1.0);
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

// The square at the size the picture was drawn for, scale 1 or 2: the recoloured face on the
// colour, with a margin of one pixel at that scale. The double-size picture falls back on the
// single one, enlarged, should it be missing.
QImage squareAt(int face, const QColor& color, int scale) {
    QImage picture = recoloured(diceFacePath(face, scale), color);
    if (picture.isNull() && scale == 2) {
        picture = recoloured(diceFacePath(face, 1), color);
        if (!picture.isNull()) {
            picture = picture.scaled(picture.size() * 2);
        }
    }
    QImage image(kDiceSquareSize * scale, kDiceSquareSize * scale, QImage::Format_ARGB32);
    image.fill(color);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(scale, scale, picture);
    }
    return image;
}

} // namespace

QString diceFacePath(int face, int scale) {
    return QStringLiteral(":/images/face%1%2.png")
        .arg(face)
        .arg(scale == 2 ? QStringLiteral("@2x") : QString());
}

QPixmap diceFaceSquare(int face, const QColor& color, qreal devicePixelRatio) {
    // The square covers this many device pixels; the key holds it, as pictures for different
    // ratios differ.
    const int side = std::max(1, static_cast<int>(std::lround(kDiceSquareSize * devicePixelRatio)));
    const QString key = QStringLiteral("quintolo-die-%1-%2-%3")
                            .arg(face)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(side);
    QPixmap square;
    if (QPixmapCache::find(key, &square)) {
        return square;
    }
    // A ratio between the two stored sizes, or beyond them, reduces or enlarges the nearer
    // one smoothly; ratios 1 and 2 get the stored pictures as drawn.
    QImage image = squareAt(face, color, devicePixelRatio > 1.0 ? 2 : 1);
    if (image.width() != side) {
        image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    square = QPixmap::fromImage(image);
    square.setDevicePixelRatio(static_cast<qreal>(side) / kDiceSquareSize);
    QPixmapCache::insert(key, square);
    return square;
}

} // namespace quintolo
