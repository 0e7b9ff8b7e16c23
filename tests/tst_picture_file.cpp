// The game's pictures come into icons through the built-in PNG reader, with the double-size twin
// only on a screen that needs it, and no image plugin loaded on the way.

#include "controls/bit_button.h"
#include "controls/picture_file.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace quintolo;

namespace {

// Whether any of the toolkit's image plugins has been loaded into this process.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    return maps.readAll().contains("/imageformats/");
}

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesComeWithoutImagePlugins();
    void sizesFollowTheScreen();
    void fileThatIsNoPngStillComes();
    void missingFileAddsNothing();

private:
    QTemporaryDir dir_;
};

void PictureFileTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(!imagePluginLoaded());
}

// Runs first: once a plugin is loaded it stays, and the later cases read a BMP on purpose.
void PictureFileTest::picturesComeWithoutImagePlugins() {
    QIcon icon;
    addPicture(icon, QStringLiteral(":/images/icon.png"));
    const TBitBtn button(QStringLiteral("OK"), QStringLiteral(":/images/check.png"),
                         QStringLiteral(":/images/check_disabled.png"), TBitBtn::Layout::GlyphLeft);
    QVERIFY(!icon.isNull());
    QVERIFY(!button.icon().pixmap(16, QIcon::Disabled).isNull());
    QVERIFY2(!imagePluginLoaded(), "an image plugin was loaded for the game's own pictures");
}

// The twin only where a screen has more device pixels than pixels: at the ratio 1 the window
// icon carries the one size, as the toolkit hands every size on to the window manager.
void PictureFileTest::sizesFollowTheScreen() {
    QIcon icon;
    addPicture(icon, QStringLiteral(":/images/icon.png"));
    QList<QSize> expected{QSize(32, 32)};
    if (qApp->devicePixelRatio() > 1.0) {
        expected << QSize(64, 64);
    }
    QCOMPARE(icon.availableSizes(), expected);
}

void PictureFileTest::fileThatIsNoPngStillComes() {
    const QString path = dir_.filePath(QStringLiteral("red.png"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path, "BMP"));
    QIcon icon;
    addPicture(icon, path);
    const QImage drawn = icon.pixmap(16).toImage();
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn.pixelColor(8, 8), QColor(Qt::red));
}

void PictureFileTest::missingFileAddsNothing() {
    QIcon icon;
    addPicture(icon, dir_.filePath(QStringLiteral("missing.png")));
    QVERIFY(icon.availableSizes().isEmpty());
    QVERIFY(icon.pixmap(16).isNull());
}

QTEST_MAIN(PictureFileTest)
#include "tst_picture_file.moc"
