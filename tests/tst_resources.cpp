// The pictures compiled into quintolo_resources: each loads from the resource at its size, the
// die faces are 16-colour sprites on magenta with the right pips on top, and the greyed glyphs
// hold no colour.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

QString picturePath(const QString& name, int scale) {
    return QStringLiteral(":/images/%1%2.png")
        .arg(name, scale == 2 ? QStringLiteral("@2x") : QString());
}

// Measures the spread between the strongest and the weakest channel: (200, 204, 198) has 6 and
// passes a tolerance of 8. Alpha is ignored, so callers sort out transparent pixels first.
bool isGrey(QRgb c, int tolerance) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo <= tolerance;
}

bool isOpaqueAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255;
}

// Collects the colours that pixels really have, not the entries of a colour table, which may hold
// unused ones. Alpha is part of the value, so the same shade at two opacities counts twice.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

// The brightest channel decides, so magenta and the light grey 192 are not dark. Without the alpha
// test, transparent pixels stored as zero would pass for black and a clear surround would be taken
// for an outline.
bool isDark(QRgb c) {
    return qAlpha(c) > 0 && std::max({qRed(c), qGreen(c), qBlue(c)}) < 128;
}

// The weakest channel decides, and the limit of 224 keeps the light grey 192 out.
bool isWhitish(QRgb c) {
    return qAlpha(c) == 255 && std::min({qRed(c), qGreen(c), qBlue(c)}) >= 224;
}

// Marks in `seen` the pixels around `seed` that are dark (or not dark) as it is, joined by
// edges only or also by corners, and returns them.
std::vector<QPoint> regionAt(const QImage& image, QPoint seed, bool diagonals,
                             std::vector<char>& seen) {
    // A flood fill with its own stack instead of recursion, so a large area cannot exhaust the
    // call stack. The seed must lie inside the image, and `seen` must hold width times height
    // entries, indexed as y * w + x. Marks from earlier calls are kept and act as walls.
    const int w = image.width();
    const bool dark = isDark(image.pixel(seed));
    std::vector<QPoint> region;
    std::vector<QPoint> todo{seed};
    // Pixels are marked when they are put on the stack, not when taken off; otherwise a pixel with
    // several neighbours in the region would be returned more than once.
    seen[seed.y() * w + seed.x()] = 1;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        region.push_back(p);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Skips the pixel itself and, when only edges join, the four corner neighbours.
                if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0))
                    continue;
                const QPoint q(p.x() + dx, p.y() + dy);
                // The bounds test has to come first, because the index into `seen` and the call to
                // pixel() are valid only inside the image.
                if (!image.rect().contains(q) || seen[q.y() * w + q.x()] ||
                    isDark(image.pixel(q)) != dark)
                    continue;
                seen[q.y() * w + q.x()] = 1;
                todo.push_back(q);
            }
        }
    }
    return region;
}

// The dark spots lying wholly inside the area, bounded by dark pixels, that holds the topmost
// white pixel: the pips on the top face of a die, or on the face of the icon. A spot that is
// part of the outline, or reaches out of the area, does not count.
int darkSpotsInTopWhiteArea(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    // A negative x means that no white pixel has been found yet, and it also keeps both loops
    // running.
    QPoint top(-1, -1);
    for (int y = 0; y < image.height() && top.x() < 0; ++y) {
        for (int x = 0; x < w && top.x() < 0; ++x) {
            if (isWhitish(image.pixel(x, y)))
                top = QPoint(x, y);
        }
    }
    // Without a white pixel there is no seed to start from; the answer 0 then fails against each
    // expected count, as these begin at 1.
    if (top.x() < 0)
        return 0;

    std::vector<char> inArea(w * image.height(), 0);
    // Only the marks are wanted, not the returned list. The area spreads by edges alone, so it
    // cannot slip through an outline whose dark pixels touch only at their corners. It takes in
    // all that is not dark, light grey included.
    regionAt(image, top, false, inArea);

    // A map of its own for the dark spots: `inArea` must stay as it is, since it is looked up for
    // each spot below.
    std::vector<char> seen(w * image.height(), 0);
    int spots = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            if (!isDark(image.pixel(x, y)) || seen[y * w + x])
                continue;
            // Dark pixels are joined by corners as well, the counterpart to the edge rule for the
            // area: a slanting outline stays one spot instead of falling apart into many.
            const std::vector<QPoint> spot = regionAt(image, QPoint(x, y), true, seen);
            // Each pixel of the spot must have its four edge neighbours inside the picture, and
            // those that are not dark must lie in the marked area. A pip passes. The outline of
            // the face touches the area on one side but something else on the other, so it fails
            // as a whole.
            const bool enclosed = std::all_of(spot.begin(), spot.end(), [&](QPoint p) {
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q))
                        return false;
                    // A dark neighbour belongs to the same spot and is tested in its own turn, so
                    // only the others are looked up.
                    if (!isDark(image.pixel(q)) && !inArea[q.y() * w + q.x()])
                        return false;
                }
                return true;
            });
            if (enclosed)
                ++spots;
        }
    }
    return spots;
}

const QStringList glyphNames{QStringLiteral("roll"), QStringLiteral("next"),
                             QStringLiteral("check")};

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void loadsAtItsSize_data();
    void loadsAtItsSize();
    void dieFace_data();
    void dieFace();
    void glyphIsOpenAroundItsColouredShape_data();
    void glyphIsOpenAroundItsColouredShape();
    void disabledTwinIsGreyShapeWithWhiteShadow_data();
    void disabledTwinIsGreyShapeWithWhiteShadow();
    void iconShowsSixOnWhite_data();
    void iconShowsSixOnWhite();
    void aboutDieIsOnLightGrey_data();
    void aboutDieIsOnLightGrey();
    void iconsOfferTheDoubleSize();
};

void ResourcesTest::loadsAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The table has 14 rows: six faces, the icon, the about picture, and three glyphs with a
    // greyed twin each. The sizes are those of the plain files.
    for (int value = 1; value <= 6; ++value)
        QTest::newRow(qPrintable(QStringLiteral("face%1").arg(value)))
            << QStringLiteral("face%1").arg(value) << QSize(64, 64);
    QTest::newRow("icon") << QStringLiteral("icon") << QSize(32, 32);
    QTest::newRow("about_die") << QStringLiteral("about_die") << QSize(78, 78);
    for (const QString& glyph : glyphNames) {
        QTest::newRow(qPrintable(glyph)) << glyph << QSize(16, 16);
        QTest::newRow(qPrintable(glyph + QStringLiteral("_disabled")))
            << glyph + QStringLiteral("_disabled") << QSize(16, 16);
    }
}

void ResourcesTest::loadsAtItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(picturePath(name, 1));
    QVERIFY2(!image.isNull(), qPrintable(picturePath(name, 1)));
    QCOMPARE(image.size(), size);
    const QImage doubled(picturePath(name, 2));
    QVERIFY2(!doubled.isNull(), qPrintable(picturePath(name, 2)));
    // The loops below also rely on this: with both sides even, x + 1 and y + 1 stay inside the
    // picture.
    QCOMPARE(doubled.size(), size * 2);
    // Drawn anew, not blown up: some 2 x 2 block of the large picture is not one colour.
    bool blocky = true;
    // `blocky` holds as long as each block seen so far is of one colour; the first mixed block
    // clears it and ends both loops.
    for (int y = 0; y < doubled.height() && blocky; y += 2) {
        for (int x = 0; x < doubled.width() && blocky; x += 2) {
            const QRgb c = doubled.pixel(x, y);
            blocky = doubled.pixel(x + 1, y) == c && doubled.pixel(x, y + 1) == c &&
                     doubled.pixel(x + 1, y + 1) == c;
        }
    }
    QVERIFY(!blocky);
}

void ResourcesTest::dieFace_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (int value = 1; value <= 6; ++value)
            QTest::addRow("face%d%s", value, scale == 2 ? "@2x" : "") << value << scale;
    }
}

void ResourcesTest::dieFace() {
    QFETCH(int, value);
    QFETCH(int, scale);
    const QImage image(picturePath(QStringLiteral("face%1").arg(value), scale));
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    // This limits the entries of the colour table, used or not.
    QVERIFY(image.colorCount() <= 16);

    const QRgb magenta = qRgb(255, 0, 255);
    // One index serves both axes because the faces are square, which loadsAtItsSize checks.
    const int last = image.width() - 1;
    // qRgb() sets alpha to 255, so the corners must be opaque as well as magenta.
    QCOMPARE(image.pixel(0, last), magenta);
    QCOMPARE(image.pixel(0, 0), magenta);
    QCOMPARE(image.pixel(last, 0), magenta);
    QCOMPARE(image.pixel(last, last), magenta);

    const QSet<QRgb> colours = coloursOf(image);
    QVERIFY(colours.size() <= 16);
    QVERIFY(colours.contains(qRgb(0, 0, 0)));
    QVERIFY(colours.contains(qRgb(192, 192, 192)));
    QVERIFY(colours.contains(qRgb(255, 255, 255)));

    // For face 5 the five pips count and the outline does not, so the result is the value of the
    // die itself.
    QCOMPARE(darkSpotsInTopWhiteArea(image), value);
}

void ResourcesTest::glyphIsOpenAroundItsColouredShape_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    for (int scale : {1, 2}) {
        const char* suffix = scale == 2 ? "@2x" : "";
        QTest::addRow("roll%s", suffix) << QStringLiteral("roll") << scale << red;
        QTest::addRow("next%s", suffix) << QStringLiteral("next") << scale << red;
        QTest::addRow("check%s", suffix) << QStringLiteral("check") << scale << green;
    }
}

void ResourcesTest::glyphIsOpenAroundItsColouredShape() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QColor, colour);
    const QImage image = QImage(picturePath(name, scale)).convertToFormat(QImage::Format_ARGB32);
    // Converting a null image gives a null image, so a picture that failed to load is still caught
    // after the conversion.
    QVERIFY(!image.isNull());
    const int last = image.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);

    // The main colour fills a fair part of the glyph, and nothing is half transparent.
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Only the exact colour counts; the mask takes alpha out of the comparison. Shading in
            // nearby tones adds nothing to the sum.
            if (qAlpha(c) == 255 && (c & 0xffffff) == (colour.rgb() & 0xffffff))
                ++coloured;
        }
    }
    // The least share is a twentieth of the area in whole numbers: 256 / 20 = 12 pixels for a 16 x
    // 16 glyph, 1024 / 20 = 51 for the doubled one.
    QVERIFY2(coloured >= image.width() * image.height() / 20,
             qPrintable(QString::number(coloured)));
}

void ResourcesTest::disabledTwinIsGreyShapeWithWhiteShadow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (const QString& glyph : glyphNames)
            QTest::addRow("%s_disabled%s", qPrintable(glyph), scale == 2 ? "@2x" : "")
                << glyph << scale;
    }
}

void ResourcesTest::disabledTwinIsGreyShapeWithWhiteShadow() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage normal = QImage(picturePath(name, scale)).convertToFormat(QImage::Format_ARGB32);
    const QImage twin = QImage(picturePath(name + QStringLiteral("_disabled"), scale))
                            .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!normal.isNull());
    QVERIFY(!twin.isNull());
    // The loop reads both pictures at the same x and y, so they must be equally large.
    QCOMPARE(twin.size(), normal.size());

    int grey = 0;
    int white = 0;
    for (int y = 0; y < twin.height(); ++y) {
        for (int x = 0; x < twin.width(); ++x) {
            const QRgb c = twin.pixel(x, y);
            if (qAlpha(c) == 0) {
                // The rule runs one way. Where the twin is clear, the normal glyph must not be
                // opaque; the twin may cover more than the glyph, which leaves room for the
                // shadow.
                QVERIFY2(!isOpaqueAt(normal, x, y), "the greyed shape has a hole");
                continue;
            }
            QVERIFY2(isGrey(c, 8), qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            // qGray() reaches 255 only for pure white. For (254, 255, 255) it gives 8149 / 32, cut
            // down to 254, and the pixel counts as grey.
            if (qGray(c) == 255)
                ++white;
            else
                ++grey;
        }
    }
    QVERIFY(grey > 0);
    QVERIFY(white > 0);
    QCOMPARE(qAlpha(twin.pixel(0, 0)), 0);
}

void ResourcesTest::iconShowsSixOnWhite_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("icon") << 1;
    QTest::newRow("icon@2x") << 2;
}

void ResourcesTest::iconShowsSixOnWhite() {
    QFETCH(int, scale);
    const QImage image =
        QImage(picturePath(QStringLiteral("icon"), scale)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    const int last = image.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // The middle lies between the two columns of pips of a six, at (16, 16) in the plain icon and
    // at (32, 32) in the doubled one.
    QCOMPARE(image.pixel(image.width() / 2, image.height() / 2), qRgb(255, 255, 255));
    QCOMPARE(darkSpotsInTopWhiteArea(image), 6);
}

void ResourcesTest::aboutDieIsOnLightGrey_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("about_die") << 1;
    QTest::newRow("about_die@2x") << 2;
}

void ResourcesTest::aboutDieIsOnLightGrey() {
    QFETCH(int, scale);
    const QImage image(picturePath(QStringLiteral("about_die"), scale));
    QVERIFY(!image.isNull());
    const QRgb lightGrey = qRgb(192, 192, 192);
    const int last = image.width() - 1;
    // Unlike the icon, this picture brings its own opaque ground, so the corners are compared as
    // full colours and not for transparency.
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(image.pixel(corner), lightGrey);
    const QSet<QRgb> colours = coloursOf(image);
    QVERIFY(colours.contains(qRgb(0, 0, 0)));
    QVERIFY(colours.contains(qRgb(255, 255, 255)));
    // The die: five pips on its top face.
    QCOMPARE(darkSpotsInTopWhiteArea(image), 5);
}

void ResourcesTest::iconsOfferTheDoubleSize() {
    // QIcon finds the "@2x" files beside the named one and uses them on a doubled screen.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    for (const QString& name : {QStringLiteral("icon"), QStringLiteral("roll"),
                                QStringLiteral("next_disabled"), QStringLiteral("check")}) {
        const QIcon icon(picturePath(name, 1));
        const QSize base = QImage(picturePath(name, 1)).size();
        QVERIFY2(icon.availableSizes().contains(base * 2), qPrintable(name));
        // The size is given in logical pixels and the ratio multiplies it: for "roll", 16 x 16 at
        // 2.0 must give 32 x 32.
        const QPixmap pixmap = icon.pixmap(base, 2.0);
        QCOMPARE(pixmap.size(), base * 2);
        // Both sides are brought to one format, because equal pixels in different formats do not
        // compare as equal. A match shows that the icon took the drawn "@2x" picture and did not
        // enlarge the small one.
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(picturePath(name, 2)).convertToFormat(QImage::Format_ARGB32));
    }
}

int main(int argc, char** argv) {
    // A doubled screen, on which QIcon looks for the "@2x" pictures.
    qputenv("QT_SCALE_FACTOR", "2");
    // Qt reads the scale factor while the application object is being built, so the variable has
    // to be set before this line. That order is the reason for a main() written out here; set
    // later, the ratio checked in iconsOfferTheDoubleSize would not be affected.
    QApplication app(argc, argv);
    ResourcesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_resources.moc"
