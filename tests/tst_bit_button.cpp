#include "controls/bit_button.h"

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace quintolo;

Q_DECLARE_METATYPE(TBitBtn::Layout)

namespace {

// The bounding box of the pixels of one exact colour in an image.
QRect boxOf(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The bounding box of dark pixels (the caption) outside a given rectangle.
QRect darkBoxOutside(const QImage& image, const QRect& skip, const QRect& within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (!skip.contains(x, y) && qGray(image.pixel(x, y)) < 80) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class BitButtonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void glyphPlacement_data();
    void glyphPlacement();
    void disabledShowsGreyTwin();
    void doubleClickCountsTwice();
    void accessKey_data();
    void accessKey();
    void onlyTheDefaultButtonTakesEnter();
    void accessibleName();
    void missingGlyphDrawsNoPicture();

private:
    QTemporaryDir dir_;
    QString red_;
    QString grey_;
};

static constexpr QRgb kRed = 0xFFFF0000;
static constexpr QRgb kGrey = 0xFF808081;

void BitButtonTest::initTestCase() {
    QVERIFY(dir_.isValid());
    red_ = dir_.filePath("red.png");
    grey_ = dir_.filePath("grey.png");
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kRed);
    QVERIFY(image.save(red_));
    image.fill(kGrey);
    QVERIFY(image.save(grey_));
}

void BitButtonTest::glyphPlacement_data() {
    QTest::addColumn<TBitBtn::Layout>("layout");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::newRow("roll button") << TBitBtn::Layout::GlyphTop << "&Würfeln" << QSize(49, 49);
    QTest::newRow("next button") << TBitBtn::Layout::GlyphTop << "&nächster" << QSize(49, 49);
    QTest::newRow("OK button") << TBitBtn::Layout::GlyphLeft << "OK" << QSize(75, 25);
}

// The picture is drawn whole at 16 x 16, centred with the caption as one block: above the
// caption for GlyphTop, left of it for GlyphLeft, with the caption inside the button.
void BitButtonTest::glyphPlacement() {
    QFETCH(TBitBtn::Layout, layout);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    TBitBtn button(caption, red_, grey_, layout);
    button.setFixedSize(size);
    const QImage image = button.grab().toImage();

    const QRect glyph = boxOf(image, kRed);
    QCOMPARE(glyph.size(), QSize(16, 16));
    const QRect text = darkBoxOutside(image, glyph, image.rect().adjusted(3, 3, -3, -3));
    QVERIFY2(!text.isEmpty(), "caption not drawn");

    if (layout == TBitBtn::Layout::GlyphTop) {
        QVERIFY(qAbs(glyph.center().x() - size.width() / 2) <= 1);
        QVERIFY2(glyph.bottom() < text.top(), "picture must lie above the caption");
        const int above = glyph.top();
        const int below = size.height() - 1 - text.bottom();
        QVERIFY2(qAbs(above - below) <= 4, qPrintable(QString("%1 vs %2").arg(above).arg(below)));
    } else {
        QVERIFY(qAbs(glyph.center().y() - size.height() / 2) <= 1);
        QVERIFY2(glyph.right() < text.left(), "picture must lie left of the caption");
        const int left = glyph.left();
        const int right = size.width() - 1 - text.right();
        QVERIFY2(qAbs(left - right) <= 4, qPrintable(QString("%1 vs %2").arg(left).arg(right)));
    }
}

void BitButtonTest::disabledShowsGreyTwin() {
    TBitBtn button("OK", red_, grey_, TBitBtn::Layout::GlyphLeft);
    button.setFixedSize(75, 25);
    const QRect enabledGlyph = boxOf(button.grab().toImage(), kRed);
    QCOMPARE(enabledGlyph.size(), QSize(16, 16));

    button.setEnabled(false);
    const QImage disabled = button.grab().toImage();
    QVERIFY(boxOf(disabled, kRed).isEmpty());
    QCOMPARE(boxOf(disabled, kGrey), enabledGlyph);

    button.setEnabled(true);
    QCOMPARE(boxOf(button.grab().toImage(), kRed), enabledGlyph);
}

void BitButtonTest::doubleClickCountsTwice() {
    TBitBtn button("&Würfeln", red_, grey_, TBitBtn::Layout::GlyphTop);
    button.setFixedSize(49, 49);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    // Through the window, as the system delivers it: press, release, press (with the
    // double-click event), release. The widget overload of mouseDClick sends the double-click
    // event alone, without presses and releases, which no real mouse does.
    QTest::mouseDClick(button.windowHandle(), Qt::LeftButton, {}, button.rect().center());
    QCOMPARE(clicks.count(), 2);
    QVERIFY(!button.isDown());
}

void BitButtonTest::accessKey_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("expected");
    QTest::newRow("W on shown roll button") << "&Würfeln" << int(Qt::Key_W) << true << true << 1;
    QTest::newRow("n on shown next button") << "&nächster" << int(Qt::Key_N) << true << true << 1;
    QTest::newRow("disabled") << "&Würfeln" << int(Qt::Key_W) << false << true << 0;
    QTest::newRow("hidden") << "&nächster" << int(Qt::Key_N) << true << false << 0;
    QTest::newRow("other letter") << "&Würfeln" << int(Qt::Key_N) << true << true << 0;
}

void BitButtonTest::accessKey() {
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(int, expected);

    QWidget window;
    window.resize(200, 100);
    auto* field = new QLineEdit(&window);
    field->move(0, 60);
    auto* button = new TBitBtn(caption, red_, grey_, TBitBtn::Layout::GlyphTop, &window);
    button->setGeometry(0, 0, 49, 49);
    button->setEnabled(enabled);
    button->setVisible(visible);
    window.show();
    window.activateWindow(); // also where no window manager activates it
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(window.windowHandle(), Qt::Key(key), Qt::AltModifier);
    // An access key presses the button visibly and clicks a moment later.
    QTest::qWait(250);
    QCOMPARE(clicks.count(), expected);
}

// In a dialog, Enter on a focused bit button that is not the default one presses the default
// button, not the focused one.
void BitButtonTest::onlyTheDefaultButtonTakesEnter() {
    QDialog dialog;
    auto* other = new TBitBtn("&Würfeln", red_, grey_, TBitBtn::Layout::GlyphTop, &dialog);
    other->setGeometry(0, 0, 49, 49);
    auto* ok = new TBitBtn("OK", red_, grey_, TBitBtn::Layout::GlyphLeft, &dialog);
    ok->setGeometry(60, 0, 75, 25);
    ok->setDefault(true);
    QVERIFY(!other->autoDefault());
    dialog.show();
    dialog.activateWindow(); // also where no window manager activates it
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    other->setFocus();

    QSignalSpy otherClicks(other, &QAbstractButton::clicked);
    QSignalSpy okClicks(ok, &QAbstractButton::clicked);
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(otherClicks.count(), 0);
    QCOMPARE(okClicks.count(), 1);
    QVERIFY(ok->isDefault());

    QTest::keyClick(other, Qt::Key_Space);
    QCOMPARE(otherClicks.count(), 1);
}

// A screen reader reads the caption without the access-key marker.
void BitButtonTest::accessibleName() {
    TBitBtn button("&Würfeln", red_, grey_, TBitBtn::Layout::GlyphTop);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Würfeln"));
    QCOMPARE(face->role(), QAccessible::PushButton);
}

void BitButtonTest::missingGlyphDrawsNoPicture() {
    TBitBtn button("OK", dir_.filePath("none.png"), dir_.filePath("none2.png"),
                   TBitBtn::Layout::GlyphLeft);
    button.setFixedSize(75, 25);
    const QImage image = button.grab().toImage();
    const QRect text = darkBoxOutside(image, QRect(), image.rect().adjusted(3, 3, -3, -3));
    QVERIFY(!text.isEmpty());
    // The caption alone is centred.
    QVERIFY(qAbs(text.center().x() - 37) <= 2);
}

QTEST_MAIN(BitButtonTest)
#include "tst_bit_button.moc"
