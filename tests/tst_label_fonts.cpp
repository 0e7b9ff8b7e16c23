// The score grid's row labels fit their cells in every font the Debian package may bring in.
// The fonts are listed in packaging/font-depends.txt, from which the package's font dependency
// is made. The test runs with a font configuration that holds the system's rendering rules but
// no font at all; each case loads its fonts from their files, so that the grid draws with
// exactly those and nothing that fontconfig might put in their place.

#include "controls/string_grid.h"
#include "game/score_sheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace quintolo;

namespace {

struct FontPackage {
    QString package;
    QStringList files; // the face the game should take, then faces that come along
};

QList<FontPackage> readFontPackages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    QList<FontPackage> packages;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            qFatal("%s: a package without font files: %s", qPrintable(path), qPrintable(line));
        const QString package = words.takeFirst();
        packages.append({package, words});
    }
    return packages;
}

// Whether the package is installed and brings no font file of its own: the release made it a
// transitional package for another (Debian 13's fonts-liberation2, whose fonts moved into
// fonts-liberation), so there is nothing of its own to draw with.
bool transitional(const QString& package) {
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("--listfiles"), package});
    if (!dpkg.waitForFinished(10000) || dpkg.exitStatus() != QProcess::NormalExit ||
        dpkg.exitCode() != 0)
        return false;
    const QStringList files = QString::fromLocal8Bit(dpkg.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::none_of(files.begin(), files.end(), [](const QString& file) {
        return file.endsWith(QLatin1String(".ttf")) || file.endsWith(QLatin1String(".otf"));
    });
}

QString fontPackagesFile() {
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../packaging/font-depends.txt"));
}

// Loads the fonts for one case and unloads them again when it ends.
class LoadedFonts {
public:
    explicit LoadedFonts(const QStringList& files) {
        for (const QString& f : files) {
            const int id = QFontDatabase::addApplicationFont(f);
            if (id < 0)
                missing_ << f;
        }
    }
    ~LoadedFonts() { QFontDatabase::removeAllApplicationFonts(); }
    LoadedFonts(const LoadedFonts&) = delete;
    LoadedFonts& operator=(const LoadedFonts&) = delete;
    const QStringList& missing() const { return missing_; }

private:
    QStringList missing_;
};

// The bounding box of the pixels in which two pictures of the same size differ.
QRect differingPixels(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage blank(QSize size, qreal scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

// The grid as it is painted, in device pixels.
QImage picture(TStringGrid& grid, qreal scale) {
    QImage image = blank(grid.size(), scale);
    grid.render(&image);
    return image;
}

// A label as the grid draws it, once in its cell and once with room to spare.
struct LabelInk {
    QRect inCell;    // the ink in column 0's cell, cell-relative device pixels
    QRect unclipped; // the whole text's ink, moved to where the cell shows it
};

LabelInk labelInk(TStringGrid& grid, const QString& label, qreal scale) {
    const int row = 1; // every label cell of column 0 has the same width and inset
    const QRect cell = grid.cellRect(0, row);
    const QRect deviceCell(cell.topLeft() * scale, cell.size() * scale);
    grid.setCells(0, row, QString());
    const QImage without = picture(grid, scale).copy(deviceCell);
    grid.setCells(0, row, label);
    const QImage with = picture(grid, scale).copy(deviceCell);
    const QRect inCell = differingPixels(with, without);

    // The same text drawn alone, with nothing to clip it.
    const QSize page(400, 60);
    QImage alone = blank(page, scale);
    {
        QPainter p(&alone);
        p.setFont(grid.font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), page), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   label);
    }
    const QRect whole = differingPixels(alone, blank(page, scale));
    // The top left of the ink is where the text starts, which no clip reaches.
    return {inCell, whole.translated(inCell.topLeft() - whole.topLeft())};
}

// Inside the cell's raised edge, which is one pixel wide all round.
QRect labelRoom(qreal scale) {
    const int edge = qRound(scale);
    return QRect(edge, edge, qRound(TStringGrid::ColWidth * scale) - 2 * edge,
                 qRound(TStringGrid::RowHeight * scale) - 2 * edge);
}

// The labels whose ink leaves the room inside their cell, with how far they reach.
QStringList labelsThatDoNotFit(TStringGrid& grid, qreal scale, QString* widest) {
    const QRect room = labelRoom(scale);
    QStringList cut;
    int widestRight = -1;
    for (int zeile = 1; zeile <= Zeilenzahl; ++zeile) {
        const QString label = QString::fromStdString(Zeilenname(zeile));
        const LabelInk ink = labelInk(grid, label, scale);
        if (ink.inCell.isEmpty())
            qFatal("label %s draws nothing", qPrintable(label));
        if (ink.unclipped.right() > widestRight) {
            widestRight = ink.unclipped.right();
            *widest = QStringLiteral("\"%1\" ink %2..%3 of room %4..%5")
                          .arg(label)
                          .arg(ink.unclipped.left())
                          .arg(ink.unclipped.right())
                          .arg(room.left())
                          .arg(room.right());
        }
        if (!room.contains(ink.unclipped) || ink.inCell != ink.unclipped)
            cut << QStringLiteral("%1 (ink to %2, room to %3)")
                       .arg(label)
                       .arg(ink.unclipped.right())
                       .arg(room.right());
    }
    return cut;
}

// The font file a font is drawn from, told by its header table.
QByteArray headerOf(const QRawFont& font) {
    return font.fontTable("head");
}

} // namespace

class LabelFontsTest : public QObject {
    Q_OBJECT
private slots:
    void labelsFitTheirCells_data();
    void labelsFitTheirCells();
    void plainDejaVuSansCutsTheLongLabels();
};

// How a player's desktop may have glyphs drawn: the system's default, or hinting and
// antialiasing set otherwise, which moves a glyph's edge by a pixel.
struct Rendering {
    const char* name;
    QFont::HintingPreference hinting;
    bool antialiased;
};
constexpr Rendering renderings[] = {
    {"default", QFont::PreferDefaultHinting, true},
    {"no hinting", QFont::PreferNoHinting, true},
    {"full hinting", QFont::PreferFullHinting, true},
    {"no antialiasing", QFont::PreferFullHinting, false},
};

void LabelFontsTest::labelsFitTheirCells_data() {
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("hinting");
    QTest::addColumn<bool>("antialiased");
    const QList<FontPackage> packages = readFontPackages(fontPackagesFile());
    QVERIFY(!packages.isEmpty());
    for (const FontPackage& p : packages) {
        if (!QFile::exists(p.files.first()) && transitional(p.package)) {
            qInfo("%s brings no fonts of its own on this system: a transitional package",
                  qPrintable(p.package));
            continue;
        }
        for (const Rendering& r : renderings) {
            QTest::addRow("%s, %s", qPrintable(p.package), r.name)
                << p.package << p.files << 1.0 << int(r.hinting) << r.antialiased;
        }
        QTest::addRow("%s, scale 2", qPrintable(p.package))
            << p.package << p.files << 2.0 << int(QFont::PreferDefaultHinting) << true;
    }
}

void LabelFontsTest::labelsFitTheirCells() {
    QFETCH(QString, package);
    QFETCH(QStringList, files);
    QFETCH(qreal, scale);
    QFETCH(int, hinting);
    QFETCH(bool, antialiased);
    const LoadedFonts fonts(files);
    if (!fonts.missing().isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 is not installed (tools/install-deps installs it): "
                                        "no %2")
                             .arg(package, fonts.missing().join(QStringLiteral(", ")))));

    TStringGrid grid;
    // The grid's font is the one the package is for, not a face that came along.
    const QRawFont wanted(files.first(), grid.font().pixelSize());
    const QRawFont drawn = QRawFont::fromFont(grid.font());
    QVERIFY2(headerOf(drawn) == headerOf(wanted),
             qPrintable(QStringLiteral("the grid draws with %1 %2, not %3 %4")
                            .arg(drawn.familyName(), drawn.styleName(), wanted.familyName(),
                                 wanted.styleName())));
    QFont font = grid.font();
    font.setHintingPreference(QFont::HintingPreference(hinting));
    if (!antialiased)
        font.setStyleStrategy(QFont::NoAntialias);
    grid.setFont(font);

    QString widest;
    const QStringList cut = labelsThatDoNotFit(grid, scale, &widest);
    qInfo("%s: widest %s", qPrintable(drawn.familyName()), qPrintable(widest));
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("cut at the cell edge: ") + cut.join(QStringLiteral(", "))));
}

// The face that fonts-dejavu-core alone gives is too wide: "Full House" runs a few pixels past
// its cell, and only long labels go over. A measure that let this face through could not tell
// a package that does not fit.
void LabelFontsTest::plainDejaVuSansCutsTheLongLabels() {
    const QString file = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const LoadedFonts fonts({file});
    if (!fonts.missing().isEmpty())
        QFAIL("fonts-dejavu-core is not installed (tools/install-deps installs it)");
    TStringGrid grid;
    QCOMPARE(headerOf(QRawFont::fromFont(grid.font())),
             headerOf(QRawFont(file, grid.font().pixelSize())));

    QString widest;
    QStringList cut = labelsThatDoNotFit(grid, 1.0, &widest);
    qInfo("DejaVu Sans: widest %s; over the edge: %s", qPrintable(widest),
          qPrintable(cut.join(QStringLiteral(", "))));
    for (QString& c : cut)
        c = c.section(QStringLiteral(" ("), 0, 0);
    QVERIFY(cut.contains(QStringLiteral("Full House")));
    const QStringList longLabels{QStringLiteral("3er-Pasch"), QStringLiteral("4er-Pasch"),
                                 QStringLiteral("Full House"), QStringLiteral("kl. Straße"),
                                 QStringLiteral("gr. Straße")};
    for (const QString& c : cut)
        QVERIFY2(longLabels.contains(c), qPrintable(c));
}

namespace {

// A font configuration with the system's rules for drawing glyphs (hinting, antialiasing) and
// no font directory, so that only the fonts a case loads exist.
void useEmptyFontConfiguration(const QTemporaryDir& dir) {
    QString rules;
    const QDir confD(QStringLiteral("/etc/fonts/conf.d"));
    // 10- to 29- are the rendering rules; family aliases and user files come later.
    for (const QString& name :
         confD.entryList({QStringLiteral("[12]?-*.conf")}, QDir::Files, QDir::Name)) {
        rules += QStringLiteral("  <include ignore_missing=\"yes\">%1</include>\n")
                     .arg(confD.filePath(name));
    }
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile conf(path);
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n%1  <cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(rules, dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary directory");
    useEmptyFontConfiguration(dir);
    QApplication app(argc, argv);
    LabelFontsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_label_fonts.moc"
