// The icons of the message boxes: drawn for each device pixel ratio rather than enlarged, in
// the colours of their kinds, and shown by the boxes at the screen's resolution. The program
// runs on a doubled screen (two device pixels to the pixel), where the style's own icons
// would come out stretched.

#include "boxes/error_box.h"
#include "boxes/message_boxes.h"
#include "boxes/message_icons.h"

#include "support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

using namespace quintolo;
using quintolo::test::ModalScript;

Q_DECLARE_METATYPE(TMsgDlgType)

namespace {

// What a pixel of an icon looks like, roughly.
enum class Tone { Clear, White, Dark, Yellow, Red, Blue, Other };

Tone toneOf(QRgb pixel) {
    if (qAlpha(pixel) < 128) {
        return Tone::Clear;
    }
    const QColor c = QColor::fromRgba(pixel).toHsv();
    if (c.value() < 90) {
        return Tone::Dark;
    }
    if (c.hsvSaturation() < 60 && c.value() > 200) {
        return Tone::White;
    }
    if (c.hsvSaturation() < 100) {
        return Tone::Other;
    }
    const int hue = c.hsvHue();
    if (hue <= 15 || hue >= 345) {
        return Tone::Red;
    }
    if (hue >= 40 && hue <= 65) {
        return Tone::Yellow;
    }
    if (hue >= 200 && hue <= 240) {
        return Tone::Blue;
    }
    return Tone::Other;
}

const char* toneName(Tone tone) {
    switch (tone) {
    case Tone::Clear:
        return "clear";
    case Tone::White:
        return "white";
    case Tone::Dark:
        return "dark";
    case Tone::Yellow:
        return "yellow";
    case Tone::Red:
        return "red";
    case Tone::Blue:
        return "blue";
    case Tone::Other:
        return "other";
    }
    return "";
}

// The tones of the sign's pixels, most frequent first.
QList<Tone> tonesByFrequency(const QImage& image) {
    std::map<Tone, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Tone tone = toneOf(image.pixel(x, y));
            if (tone != Tone::Clear && tone != Tone::Other) {
                ++counts[tone];
            }
        }
    }
    QList<Tone> tones;
    for (const auto& [tone, count] : counts) {
        tones << tone;
    }
    std::sort(tones.begin(), tones.end(), [&](Tone a, Tone b) { return counts[a] > counts[b]; });
    return tones;
}

QImage argb(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The 2 x 2 blocks whose four pixels are not all the same. A picture enlarged from half its
// size has none.
int mixedBlocks(const QImage& image) {
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c) {
                ++mixed;
            }
        }
    }
    return mixed;
}

// The mean difference per channel (alpha included) between the picture at double size, each
// 2 x 2 block averaged to one pixel, and the picture at single size.
double meanDifferenceHalved(const QImage& single, const QImage& doubled) {
    double sum = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb s = single.pixel(x, y);
            const std::array<QRgb, 4> d{
                doubled.pixel(2 * x, 2 * y), doubled.pixel(2 * x + 1, 2 * y),
                doubled.pixel(2 * x, 2 * y + 1), doubled.pixel(2 * x + 1, 2 * y + 1)};
            const auto channel = [&](int (*get)(QRgb)) {
                const double mean = (get(d[0]) + get(d[1]) + get(d[2]) + get(d[3])) / 4.0;
                return std::abs(mean - get(s));
            };
            sum += channel(qRed) + channel(qGreen) + channel(qBlue) + channel(qAlpha);
        }
    }
    return sum / (single.width() * single.height() * 4.0);
}

// The share of pixels in which two pictures of the same size differ.
double differingShare(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return double(differing) / (a.width() * a.height());
}

QMessageBox::Icon standardIcon(TMsgDlgType kind) {
    switch (kind) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

constexpr std::array<TMsgDlgType, 4> kKinds{TMsgDlgType::mtWarning, TMsgDlgType::mtError,
                                            TMsgDlgType::mtInformation,
                                            TMsgDlgType::mtConfirmation};

void addKindRows() {
    QTest::addColumn<TMsgDlgType>("kind");
    QTest::newRow("warning") << TMsgDlgType::mtWarning;
    QTest::newRow("error") << TMsgDlgType::mtError;
    QTest::newRow("information") << TMsgDlgType::mtInformation;
    QTest::newRow("confirmation") << TMsgDlgType::mtConfirmation;
}

// The label of a message box that shows a picture: its icon.
QLabel* iconLabel(QWidget* box) {
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            return label;
        }
    }
    return nullptr;
}

// What a shown box displayed as its icon.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QImage picture;
    qreal pictureRatio = 0;
    QSize labelSize;
    QImage onScreen; // the label's place in a grab of the whole box, in device pixels
    QColor background;
    qreal boxRatio = 0;
};

Seen look(QWidget* modal) {
    Seen seen;
    auto* box = qobject_cast<QMessageBox*>(modal);
    QLabel* label = box ? iconLabel(box) : nullptr;
    if (!label) {
        return seen;
    }
    seen.icon = box->icon();
    seen.picture = argb(label->pixmap());
    seen.pictureRatio = label->pixmap().devicePixelRatio();
    seen.labelSize = label->size();
    seen.boxRatio = box->devicePixelRatioF();
    seen.background = box->palette().color(box->backgroundRole());
    const QImage shot = argb(box->grab());
    const qreal r = seen.boxRatio;
    const QPoint at = label->mapTo(box, QPoint(0, 0));
    seen.onScreen =
        shot.copy(QRect(QPoint(qRound(at.x() * r), qRound(at.y() * r)),
                        QSize(qRound(label->width() * r), qRound(label->height() * r))));
    return seen;
}

// The icon as a label shows it, in device pixels: the picture, centred, over the background.
QImage composed(const QPixmap& icon, const QSize& deviceSize, const QColor& background) {
    QImage picture = icon.toImage();
    picture.setDevicePixelRatio(1.0);
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.drawImage((deviceSize.width() - picture.width()) / 2,
                (deviceSize.height() - picture.height()) / 2, picture);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class MessageIconsTest : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();

    void drawnForTheRatio_data() { addKindRows(); }
    void drawnForTheRatio();

    void colours_data();
    void colours();

    void kindsDiffer();

    void shownBoxIsSharp_data();
    void shownBoxIsSharp();
    void styleChangeKeepsTheIcon();
};

void MessageIconsTest::sizes_data() {
    QTest::addColumn<TMsgDlgType>("kind");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    const std::pair<const char*, TMsgDlgType> kinds[] = {
        {"warning", TMsgDlgType::mtWarning},
        {"error", TMsgDlgType::mtError},
        {"information", TMsgDlgType::mtInformation},
        {"confirmation", TMsgDlgType::mtConfirmation}};
    for (const auto& [name, kind] : kinds) {
        QTest::addRow("%s, ratio 1", name) << kind << qreal(1) << QSize(32, 32);
        QTest::addRow("%s, ratio 2", name) << kind << qreal(2) << QSize(64, 64);
        QTest::addRow("%s, ratio 1.5", name) << kind << qreal(1.5) << QSize(48, 48);
    }
    QTest::newRow("no ratio counts as 1") << TMsgDlgType::mtError << qreal(0) << QSize(32, 32);
}

void MessageIconsTest::sizes() {
    QFETCH(TMsgDlgType, kind);
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    const QPixmap icon = messageIcon(kind, ratio);
    QCOMPARE(icon.size(), deviceSize);
    QCOMPARE(icon.devicePixelRatio(), ratio > 0 ? ratio : 1.0);
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(kMessageIconSize, kMessageIconSize));

    // The sign stands on a transparent ground, so the box's colour shows in its corners.
    const QImage image = argb(icon);
    const int last = image.width() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) == 255);
}

void MessageIconsTest::drawnForTheRatio() {
    QFETCH(TMsgDlgType, kind);
    const QImage single = argb(messageIcon(kind, 1));
    const QImage doubled = argb(messageIcon(kind, 2));

    // Enlarging the single picture would leave every 2 x 2 block of one colour; drawing at
    // the finer resolution gives many edges that fall inside a block.
    const int mixed = mixedBlocks(doubled);
    QVERIFY2(mixed >= 200, qPrintable(QString::number(mixed)));
    for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        QVERIFY(doubled != single.scaled(doubled.size(), Qt::IgnoreAspectRatio, mode));
    }

    // Yet it is the same drawing: halved again, it comes out as the single picture.
    const double difference = meanDifferenceHalved(single, doubled);
    QVERIFY2(difference < 6.0, qPrintable(QString::number(difference)));
}

void MessageIconsTest::colours_data() {
    QTest::addColumn<TMsgDlgType>("kind");
    QTest::addColumn<int>("ground");
    QTest::addColumn<int>("mark");
    QTest::newRow("warning: yellow with a dark mark")
        << TMsgDlgType::mtWarning << int(Tone::Yellow) << int(Tone::Dark);
    QTest::newRow("error: red with a white cross")
        << TMsgDlgType::mtError << int(Tone::Red) << int(Tone::White);
    QTest::newRow("information: blue with a white i")
        << TMsgDlgType::mtInformation << int(Tone::Blue) << int(Tone::White);
    QTest::newRow("confirmation: white with a blue question mark")
        << TMsgDlgType::mtConfirmation << int(Tone::White) << int(Tone::Blue);
}

void MessageIconsTest::colours() {
    QFETCH(TMsgDlgType, kind);
    QFETCH(int, ground);
    QFETCH(int, mark);
    for (const qreal ratio : {1.0, 2.0}) {
        const QList<Tone> tones = tonesByFrequency(argb(messageIcon(kind, ratio)));
        QStringList names;
        for (Tone tone : tones) {
            names << QString::fromLatin1(toneName(tone));
        }
        QVERIFY2(tones.size() >= 2, qPrintable(names.join(',')));
        QVERIFY2(tones[0] == Tone(ground) && tones[1] == Tone(mark), qPrintable(names.join(',')));
    }
}

void MessageIconsTest::kindsDiffer() {
    for (const qreal ratio : {1.0, 2.0}) {
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            for (std::size_t j = i + 1; j < kKinds.size(); ++j) {
                const double share = differingShare(argb(messageIcon(kKinds[i], ratio)),
                                                    argb(messageIcon(kKinds[j], ratio)));
                QVERIFY2(share > 0.2, qPrintable(QStringLiteral("kinds %1 and %2 at ratio %3: %4")
                                                     .arg(i)
                                                     .arg(j)
                                                     .arg(ratio)
                                                     .arg(share)));
            }
        }
    }
}

void MessageIconsTest::shownBoxIsSharp_data() {
    QTest::addColumn<TMsgDlgType>("kind");
    QTest::addColumn<bool>("errorBox");
    QTest::newRow("warning") << TMsgDlgType::mtWarning << false;
    QTest::newRow("error") << TMsgDlgType::mtError << false;
    QTest::newRow("information") << TMsgDlgType::mtInformation << false;
    QTest::newRow("confirmation") << TMsgDlgType::mtConfirmation << false;
    QTest::newRow("the application's error box") << TMsgDlgType::mtError << true;
}

void MessageIconsTest::shownBoxIsSharp() {
    QFETCH(TMsgDlgType, kind);
    QFETCH(bool, errorBox);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);

    Seen seen;
    ModalScript script;
    script.then([&](QWidget* modal) {
        seen = look(modal);
        quintolo::test::clickButton(modal, "OK");
    });
    if (errorBox) {
        ShowErrorBox(QStringLiteral("Zugriffsverletzung"));
    } else {
        MessageDlg(QStringLiteral("Wollen Sie das Spiel wirklich beenden?"), kind, mbOK | mbCancel);
    }
    QCOMPARE(script.pending(), 0);

    QCOMPARE(seen.boxRatio, 2.0);
    // The box still tells its kind by the standard icon.
    QCOMPARE(seen.icon, standardIcon(kind));
    // The label holds our drawing for the doubled screen ...
    const QPixmap expected = messageIcon(kind, 2);
    QCOMPARE(seen.pictureRatio, 2.0);
    QCOMPARE(seen.picture.size(), QSize(64, 64));
    QVERIFY(seen.picture == argb(expected));
    // ... and the box shows it device pixel for device pixel, not enlarged.
    QVERIFY(seen.labelSize.width() >= kMessageIconSize &&
            seen.labelSize.height() >= kMessageIconSize);
    QVERIFY(seen.onScreen == composed(expected, seen.onScreen.size(), seen.background));
}

void MessageIconsTest::styleChangeKeepsTheIcon() {
    // A new style brings the style's own icons back into a plain message box.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(style);
    QImage picture;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalScript script;
    script.then([&](QWidget* modal) {
        modal->setStyle(style.get());
        if (QLabel* label = iconLabel(modal)) {
            picture = argb(label->pixmap());
        }
        icon = qobject_cast<QMessageBox*>(modal)->icon();
        quintolo::test::clickButton(modal, "OK");
    });
    MessageDlg(QStringLiteral("Die Spalte ist schon belegt!"), TMsgDlgType::mtInformation, mbOK);
    QCOMPARE(script.pending(), 0);
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(picture == argb(messageIcon(TMsgDlgType::mtInformation, 2)));
}

int main(int argc, char** argv) {
    // A doubled screen: two device pixels to the pixel, each way.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    MessageIconsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_message_icons.moc"
