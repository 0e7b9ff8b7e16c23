// Draws the game's pictures and writes them as PNG files into the folder given on the command
// line, each at its base size and, with the suffix "@2x", at twice that size.

#include "glyph_effects.h"
#include "pictures.h"

#include <QDir>
#include <QImage>
#include <QTextStream>

#include <functional>

namespace {

// Stops at the first size that fails, so when the base size cannot be written the "@2x" file is
// not attempted.
bool write(const QDir& dir, const QString& name, const std::function<QImage(int)>& draw) {
    for (int scale : {1, 2}) {
        const QString file = dir.filePath(name + (scale == 1 ? QString() : QStringLiteral("@2x")) +
                                          QStringLiteral(".png"));
        const QImage image = draw(scale);
        // A null image is a drawing failure: dieFace gives one when a pixel falls outside the VGA
        // colours.
        if (image.isNull() || !image.save(file, "PNG")) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: quintolo_pictures <output folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        QTextStream(stderr) << "no such folder: " << dir.path() << "\n";
        return 2;
    }

    using namespace pictures;
    bool ok = true;
    for (int value = 1; value <= 6; ++value)
        ok &= write(dir, QStringLiteral("face%1").arg(value),
                    [value](int scale) { return dieFace(value, scale); });
    ok &= write(dir, QStringLiteral("about_die"), aboutDie);
    ok &= write(dir, QStringLiteral("icon"), appIcon);
    const std::pair<const char*, QImage (*)(int)> glyphs[] = {
        {"roll", rollGlyph}, {"next", nextGlyph}, {"check", checkGlyph}};
    for (const auto& [name, draw] : glyphs) {
        ok &= write(dir, QString::fromLatin1(name), draw);
        ok &= write(dir, QString::fromLatin1(name) + QStringLiteral("_disabled"),
                    [draw = draw](int scale) { return disabledGlyph(draw(scale), scale); });
    }
    return ok ? 0 : 1;
}
