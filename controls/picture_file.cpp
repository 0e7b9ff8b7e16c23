#include "controls/picture_file.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace quintolo {

namespace {

// The picture read as PNG alone: told the format and not to guess, the reader asks no plugin.
QPixmap readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QString doubleSizeName(const QString& path) {
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return path.left(path.size() - suffix.size()) + QStringLiteral("@2x") + suffix;
}

} // namespace

void addPicture(QIcon& icon, const QString& path, QIcon::Mode mode) {
    const QPixmap picture = readPng(path);
    if (picture.isNull()) {
        icon.addFile(path, QSize(), mode);
        return;
    }
    icon.addPixmap(picture, mode);
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QPixmap twice = readPng(doubleSizeName(path));
        if (!twice.isNull()) {
            icon.addPixmap(twice, mode);
        }
    }
}

} // namespace quintolo
