// A screen with two device pixels to the pixel: the dice, the glyphs and the About picture
// come from the pictures drawn at double size, lines and text are drawn at the finer
// resolution, and every size and position in (logical) pixels stays as on a plain screen.

#include "controls/bit_button.h"
#include "controls/dice_control.h"
#include "controls/dice_face_pictures.h"
#include "controls/string_grid.h"
#include "dialogs/about_box.h"
#include "support/modal.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

constexpr QRgb kMagenta = 0xffff00ff;

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The 2 x 2 blocks, on even coordinates inside the area, whose four pixels are not all the
// same. A picture enlarged from half its size has none.
int mixedBlocks(const QImage& image, const QRect& area) {
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c) {
                ++mixed;
            }
        }
    }
    return mixed;
}

// The square a die should show on a screen of the given scale, built from the stored picture
// of that scale: the picture's magenta turned into the colour, a margin of one pixel at that
// scale around it, at that device pixel ratio.
QImage expectedSquare(int face, const QColor& color, int scale) {
    const QImage picture = rgb(QImage(diceFacePath(face, scale)));
    QImage square(kDiceSquareSize * scale, kDiceSquareSize * scale, QImage::Format_RGB32);
    square.fill(color.rgb());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb source = picture.pixel(x, y);
            square.setPixel(x + scale, y + scale, source == kMagenta ? color.rgb() : source);
        }
    }
    square.setDevicePixelRatio(scale);
    return square;
}

// Where the opaque pixels of a glyph appear unchanged in a picture, or (-1, -1).
QPoint findGlyph(const QImage& shot, const QImage& glyph) {
    const QImage g = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int top = 0; top + g.height() <= shot.height(); ++top) {
        for (int left = 0; left + g.width() <= shot.width(); ++left) {
            bool all = true;
            for (int y = 0; y < g.height() && all; ++y) {
                for (int x = 0; x < g.width() && all; ++x) {
                    const QRgb c = g.pixel(x, y);
                    all = qAlpha(c) != 255 || shot.pixel(left + x, top + y) == (c | 0xff000000);
                }
            }
            if (all)
                return {left, top};
        }
    }
    return {-1, -1};
}

int opaquePixels(const QImage& glyph) {
    const QImage g = glyph.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x)
            n += qAlpha(g.pixel(x, y)) == 255;
    }
    return n;
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// A clock that jumps a second at every reading, so that a roll ends after two steps.
TRxDice::Clock fastClock() {
    auto now = std::make_shared<quint32>(0);
    return [now] { return *now += 1000; };
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dieShowsTheDoubleSizeFace_data();
    void dieShowsTheDoubleSizeFace();
    void squareFollowsTheRatio_data();
    void squareFollowsTheRatio();
    void glyphsComeAtDoubleSize_data();
    void glyphsComeAtDoubleSize();
    void gridLinesAreTwoDevicePixels();
    void textIsDrawnAtTheFinerResolution();
    void aboutPictureIsReducedFromTheDoubleSize();
    void mainWindowKeepsItsLogicalGeometry();
};

void HighDpiTest::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
}

void HighDpiTest::dieShowsTheDoubleSizeFace_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QColor>("color");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("face %d button face", face) << face << clBtnFace();
    QTest::newRow("face 2 red") << 2 << QColor(255, 0, 0);
    QTest::newRow("face 5 green") << 5 << QColor(0, 128, 0);
}

void HighDpiTest::dieShowsTheDoubleSizeFace() {
    QFETCH(int, face);
    QFETCH(QColor, color);

    // The stored picture is drawn at double size, not enlarged from the single one.
    const QImage picture(diceFacePath(face, 2));
    QCOMPARE(picture.size(), QSize(128, 128));
    QVERIFY(mixedBlocks(rgb(picture), picture.rect()) > 50);

    TRxDice::Engine engine;
    TRxDice die(nullptr, engine);
    die.setValue(face);
    die.setColor(QColor(1, 2, 3));
    die.grab(); // another colour is cached first; the change must show anyway
    die.setColor(color);
    QCOMPARE(die.size(), QSize(66, 66));

    const QPixmap grabbed = die.grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage shot = rgb(grabbed.toImage());
    QCOMPARE(shot.size(), QSize(132, 132));
    QCOMPARE(shot, expectedSquare(face, color, 2));
    QVERIFY(mixedBlocks(shot, QRect(2, 2, 128, 128)) > 50);
}

void HighDpiTest::squareFollowsTheRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");
    QTest::newRow("1") << qreal(1) << 66;
    QTest::newRow("2") << qreal(2) << 132;
    QTest::newRow("1.5") << qreal(1.5) << 99;
    QTest::newRow("3") << qreal(3) << 198;
}

void HighDpiTest::squareFollowsTheRatio() {
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    const QColor red(255, 0, 0);
    // The squares of the other ratios are in the cache already.
    for (const qreal other : {1.0, 1.5, 2.0, 3.0})
        diceFaceSquare(4, red, other);

    const QPixmap square = diceFaceSquare(4, red, ratio);
    QCOMPARE(square.size(), QSize(side, side));
    QCOMPARE(square.deviceIndependentSize(), QSizeF(66, 66));
    const QImage image = rgb(square.toImage());
    if (ratio == 1 || ratio == 2) {
        QCOMPARE(image, expectedSquare(4, red, int(ratio)));
    }
    // Between and beyond the stored sizes: the margin in the colour, no magenta left.
    QCOMPARE(image.pixel(0, 0), red.rgb());
    QCOMPARE(image.pixel(side - 1, side / 2), red.rgb());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            QVERIFY(image.pixel(x, y) != kMagenta);
    }
}

void HighDpiTest::glyphsComeAtDoubleSize_data() {
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<bool>("topLayout");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QSize>("size");
    QTest::newRow("roll") << "roll" << true << true << QSize(49, 49);
    QTest::newRow("roll disabled") << "roll" << true << false << QSize(49, 49);
    QTest::newRow("next") << "next" << true << true << QSize(49, 49);
    QTest::newRow("next disabled") << "next" << true << false << QSize(49, 49);
    QTest::newRow("OK check") << "check" << false << true << QSize(75, 25);
}

void HighDpiTest::glyphsComeAtDoubleSize() {
    QFETCH(QString, glyph);
    QFETCH(bool, topLayout);
    QFETCH(bool, enabled);
    QFETCH(QSize, size);
    const auto path = [&](const QString& suffix) {
        return QStringLiteral(":/images/%1%2.png").arg(glyph, suffix);
    };
    TBitBtn button(QStringLiteral("&Würfeln"), path(QString()), path(QStringLiteral("_disabled")),
                   topLayout ? TBitBtn::Layout::GlyphTop : TBitBtn::Layout::GlyphLeft);
    button.resize(size);
    button.setEnabled(enabled);

    const QPixmap grabbed = button.grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage shot = rgb(grabbed.toImage());
    QCOMPARE(shot.size(), size * 2);

    const QString shown = enabled ? QString() : QStringLiteral("_disabled");
    const QString other = enabled ? QStringLiteral("_disabled") : QString();
    const QImage doubled(path(shown + QStringLiteral("@2x")));
    QCOMPARE(doubled.size(), QSize(32, 32));
    QVERIFY(opaquePixels(doubled) > 20);
    const QPoint at = findGlyph(shot, doubled);
    QVERIFY2(at.x() >= 0, "the double-size glyph is not in the button");
    // On a whole pixel of the button, 16 x 16 pixels large.
    QCOMPARE(at.x() % 2, 0);
    QCOMPARE(at.y() % 2, 0);
    // Neither the single-size glyph enlarged nor the glyph of the other state.
    const QImage enlarged = QImage(path(shown)).scaled(32, 32);
    QVERIFY(findGlyph(shot, enlarged) != at);
    QCOMPARE(findGlyph(shot, QImage(path(other + QStringLiteral("@2x")))), QPoint(-1, -1));
}

void HighDpiTest::gridLinesAreTwoDevicePixels() {
    TStringGrid grid;
    grid.resize(507, 325);
    const QImage shot = rgb(grid.grab().toImage());
    QCOMPARE(shot.size(), QSize(1014, 650));

    for (const QPoint cell : {QPoint(0, 0), QPoint(2, 3), QPoint(8, 16)}) {
        const QRect r = grid.cellRect(cell.x(), cell.y());
        // The line right of the cell, across the middle of it.
        const int y = 2 * r.center().y();
        const int x = 2 * (r.right() + 1);
        const QRgb line = shot.pixel(x, y);
        QCOMPARE(shot.pixel(x + 1, y), line);
        QVERIFY(shot.pixel(x - 1, y) != line);
        if (cell.x() < TStringGrid::LastCol)
            QVERIFY(shot.pixel(x + 2, y) != line);
        // The line below it, across the middle.
        const int cx = 2 * r.center().x();
        const int by = 2 * (r.bottom() + 1);
        const QRgb below = shot.pixel(cx, by);
        QCOMPARE(shot.pixel(cx, by + 1), below);
        QVERIFY(shot.pixel(cx, by - 1) != below);
        if (cell.y() < TStringGrid::LastRow)
            QVERIFY(shot.pixel(cx, by + 2) != below);
    }
}

void HighDpiTest::textIsDrawnAtTheFinerResolution() {
    TStringGrid grid;
    grid.resize(507, 325);
    const QImage blank = rgb(grid.grab().toImage());
    grid.setCells(1, 0, QStringLiteral("Anna"));
    grid.setCells(1, 5, QStringLiteral("25"));
    const QImage written = rgb(grid.grab().toImage());
    for (const QPoint cell : {QPoint(1, 0), QPoint(1, 5)}) {
        const QRect r = grid.cellRect(cell.x(), cell.y());
        const QRect device(r.topLeft() * 2, r.size() * 2);
        // The text shows, and its edges fall between the pixels of a plain screen.
        QVERIFY(written.copy(device) != blank.copy(device));
        QVERIFY2(mixedBlocks(written, device) > mixedBlocks(blank, device) + 5,
                 qPrintable(QStringLiteral("cell %1,%2").arg(cell.x()).arg(cell.y())));
    }
}

void HighDpiTest::aboutPictureIsReducedFromTheDoubleSize() {
    TAboutBox box;
    QCOMPARE(box.size(), QSize(298, 213));
    QCOMPARE(box.ProgramIcon->size(), TAboutBox::kIconSize);
    const QPixmap grabbed = box.ProgramIcon->grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage shown = rgb(grabbed.toImage());
    QCOMPARE(shown.size(), QSize(130, 130));

    const QImage doubled(QStringLiteral(":/images/about_die@2x.png"));
    QCOMPARE(doubled.size(), QSize(156, 156));
    const QImage fromDoubled =
        rgb(doubled.scaled(130, 130, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The single-size picture reduced to 65 x 65 and then enlarged, as a plain screen's
    // picture shows on a doubled one.
    const QImage fromSingle =
        rgb(QImage(QStringLiteral(":/images/about_die.png"))
                .scaled(65, 65, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(130, 130));
    const double toDoubled = meanDifference(shown, fromDoubled);
    const double toSingle = meanDifference(shown, fromSingle);
    QVERIFY2(toDoubled < 3, qPrintable(QString::number(toDoubled)));
    QVERIFY2(toSingle > toDoubled + 2,
             qPrintable(QStringLiteral("%1 vs %2").arg(toSingle).arg(toDoubled)));
}

void HighDpiTest::mainWindowKeepsItsLogicalGeometry() {
    ModalScript script;
    script.then([](QWidget* dialog) {
        QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        QVERIFY(!fields.isEmpty());
        std::sort(fields.begin(), fields.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        QTest::keyClicks(fields.first(), QStringLiteral("Anna"));
        clickButton(dialog, QStringLiteral("OK"));
    });
    TfrmQuintolo w(nullptr, fastClock());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(QTest::qWaitFor([&] { return !w.Wuerfelreihe->Rollt(); }, 5000));

    QCOMPARE(w.clientArea()->size(), QSize(526, 491));
    QCOMPARE(w.btnWuerfeln->geometry(), QRect(228, 88, 49, 49));
    QCOMPARE(w.StringGrid1->geometry(), QRect(8, 144, 507, 325));
    QCOMPARE(w.Statuszeile->geometry(), QRect(0, 472, 526, 19));
    QCOMPARE(w.StringGrid1->cellRect(1, 1).size(),
             QSize(TStringGrid::ColWidth, TStringGrid::RowHeight));

    const QImage window = rgb(w.grab().toImage());
    QCOMPARE(window.size(), w.size() * 2);
    for (int i = 1; i <= 5; ++i) {
        TRxDice* die = w.Wuerfelreihe->Wuerfel(i);
        QCOMPARE(die->geometry(), QRect(8 + (i - 1) * 104, 8, 66, 66));
        // In the window as a whole, each die is its double-size square.
        const QPoint at = die->mapTo(&w, QPoint(0, 0)) * 2;
        QCOMPARE(window.copy(QRect(at, QSize(132, 132))),
                 expectedSquare(die->Value(), die->Color(), 2));
    }
}

int main(int argc, char** argv) {
    // A doubled screen: two device pixels to the pixel, each way.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_high_dpi.moc"
