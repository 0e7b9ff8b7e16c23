/*
 * Checks the about box's texts, layout, painting, focus and ways of closing. Texts, layout and
 * painting are measured on a box that is never shown, through its geometry and grab(). Focus and
 * closing need a live modal window, so those tests go through showAndAnswer with ZeigeInfo, and
 * their callback has to leave the box closed.
 */
#include "dialogs/about_box.h"

#include "support/shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace quintolo;
using quintolo::test::showAndAnswer;

namespace {

// The mean difference of the grey levels of two images of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    // Both the loops and the divisor take their size from a, so b must be at least as large and a
    // must not be empty.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
    }
    return sum / (a.width() * a.height());
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void texts();
    void commentsFitThreeLines();
    void doubleBevel();
    void pictureReducedNotCut();
    void onlyOkTakesFocus();
    void closes_data();
    void closes();
    void escapeDoesNothing();
};

void AboutBoxTest::texts() {
    TAboutBox box;
    QCOMPARE(box.ProductName->text(), QStringLiteral("Quintolo für Windows 9x"));
    QCOMPARE(box.Version->text(), QStringLiteral("V1.0"));
    QVERIFY(!box.Copyright->text().isEmpty());
    QVERIFY(!box.Copyright->text().contains(QLatin1Char('\n')));
    // One line: a glyph from a fallback font may add a pixel, never a second line.
    QVERIFY(box.Copyright->height() < 2 * box.Copyright->fontMetrics().height());
    QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(box.OKButton->isDefault());
    // A screen reader reads the texts and the button.
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QCOMPARE(name(box.ProductName), box.ProductName->text());
    QCOMPARE(name(box.Version), box.Version->text());
    QCOMPARE(name(box.Copyright), box.Copyright->text());
    QCOMPARE(name(box.Comments), box.Comments->text());
    QCOMPARE(name(box.OKButton), QStringLiteral("OK"));
}

void AboutBoxTest::commentsFitThreeLines() {
    TAboutBox box;
    QLabel* comments = box.Comments;
    // pos() counts from the parent's corner, so the parent is settled before the position is
    // compared.
    QCOMPARE(comments->parentWidget(), box.Panel1);
    QCOMPARE(comments->pos(), QPoint(8, 104));
    QCOMPARE(comments->width(), 238);
    QVERIFY(comments->wordWrap());
    QVERIFY(!comments->text().isEmpty());
    // The height follows the text, which takes two or three lines at most.
    QCOMPARE(comments->height(), comments->heightForWidth(238));
    const int line = comments->fontMetrics().lineSpacing();
    QVERIFY(comments->height() > line);
    QVERIFY(comments->height() <= 3 * line);
    // The bevel takes the panel's last two rows, height - 1 and height - 2, so the text may reach
    // height - 3 at most.
    QVERIFY(comments->geometry().bottom() < box.Panel1->height() - 2);
}

// Outer bevel lowered (dark above and left, light below and right), inner bevel raised.
void AboutBoxTest::doubleBevel() {
    TAboutBox box;
    const QImage panel = box.Panel1->grab().toImage();
    const QColor light = box.Panel1->palette().color(QPalette::Light);
    const QColor dark = box.Panel1->palette().color(QPalette::Dark);
    const QColor face = box.Panel1->palette().color(QPalette::Window);
    // With equal colours the checks below could not tell a raised bevel from a lowered one.
    QVERIFY(light != dark);
    // The last column and row. Width and height are one more than the largest valid coordinate.
    const int r = panel.width() - 1;
    const int b = panel.height() - 1;
    const auto at = [&](int x, int y) { return panel.pixelColor(x, y).rgb(); };
    // Samples lie 5 pixels along each edge, away from the corners where the light and dark lines
    // meet. Index 0, r and b are the outer bevel; 1, r - 1 and b - 1 the inner one.
    QCOMPARE(at(5, 0), dark.rgb());
    QCOMPARE(at(0, 5), dark.rgb());
    QCOMPARE(at(5, b), light.rgb());
    QCOMPARE(at(r, 5), light.rgb());
    QCOMPARE(at(5, 1), light.rgb());
    QCOMPARE(at(1, 5), light.rgb());
    QCOMPARE(at(5, b - 1), dark.rgb());
    QCOMPARE(at(r - 1, 5), dark.rgb());
    // Inside both bevels, clear of their lines, the plain face must show, in the same colour as
    // the box around the panel.
    QCOMPARE(at(r - 5, b - 5), face.rgb());
    QCOMPARE(face.rgb(), box.palette().color(QPalette::Window).rgb());
    QCOMPARE(box.Panel1->focusPolicy(), Qt::NoFocus);
}

void AboutBoxTest::pictureReducedNotCut() {
    const QImage stored(QStringLiteral(":/images/about_die.png"));
    // The cuts tried below rest on this size: 78 - 65 leaves 13 pixels to spare in each direction.
    QCOMPARE(stored.size(), QSize(78, 78));

    TAboutBox box;
    QCOMPARE(box.ProgramIcon->size(), QSize(65, 65));
    QCOMPARE(box.ProgramIcon->pixmap().deviceIndependentSize(), QSizeF(65, 65));
    const QImage shown = box.ProgramIcon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage reduced = stored.scaled(65, 65, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    // Smooth reductions may differ by a few levels here and there.
    const double toReduced = meanDifference(shown, reduced);
    QVERIFY2(toReduced < 3, qPrintable(QString::number(toReduced)));
    // A cut-off or centred picture would show only 65 x 65 pixels of the stored one.
    for (QPoint corner : {QPoint(0, 0), QPoint(6, 6), QPoint(13, 13)}) {
        // Offsets 0, 6 and 13 give the top left, the nearly centred and the bottom right cut; 13 +
        // 65 = 78 just reaches the far edge.
        const QImage cut = stored.copy(QRect(corner, QSize(65, 65)));
        const double toCut = meanDifference(shown, cut.convertToFormat(QImage::Format_RGB32));
        // The margin grows with the noise of the reduction: if toReduced is 2, each cut must
        // differ by more than 4 * 2 + 5 = 13 levels.
        QVERIFY2(toCut > 4 * toReduced + 5,
                 qPrintable(QString("%1 vs %2").arg(toCut).arg(toReduced)));
    }
}

void AboutBoxTest::onlyOkTakesFocus() {
    {
        TAboutBox box;
        // The search is recursive, so widgets inside the panel are checked too. A failure prints
        // the offender's object name.
        for (QWidget* w : box.findChildren<QWidget*>()) {
            if (w != box.OKButton) {
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
            }
        }
    }
    // Focus policies alone do not show where the keys go, so this half sends real input. With a
    // single stop, Tab and Shift+Tab come round to the button itself, and a click on the panel
    // must not take the focus away.
    showAndAnswer<TAboutBox>(ZeigeInfo, [](TAboutBox* shown) {
        QCOMPARE(QApplication::focusWidget(), shown->OKButton);
        QTest::keyClick(shown->OKButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), shown->OKButton);
        QTest::keyClick(shown->OKButton, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), shown->OKButton);
        QTest::mouseClick(shown->Panel1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), shown->OKButton);
        // Ends the modal call; showAndAnswer fails if the box is still open.
        shown->OKButton->click();
    });
}

void AboutBoxTest::closes_data() {
    QTest::addColumn<QString>("how");
    // closes() compares these texts literally, and one it does not name falls into its last
    // branch, the close box.
    QTest::newRow("mouse on OK") << "mouse";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Space") << "space";
    QTest::newRow("close box") << "close box";
}

void AboutBoxTest::closes() {
    QFETCH(QString, how);
    showAndAnswer<TAboutBox>(ZeigeInfo, [&](TAboutBox* box) {
        if (how == "mouse") {
            QTest::mouseClick(box->OKButton, Qt::LeftButton);
        } else if (how == "enter") {
            QTest::keyClick(box->OKButton, Qt::Key_Return);
        } else if (how == "space") {
            QTest::keyClick(box->OKButton, Qt::Key_Space);
        } else {
            // Goes through the native window, as a close from the title bar does, rather than
            // calling close() on the widget.
            box->windowHandle()->close();
        }
        // Checked within the callback, so the input itself must have hidden the box before
        // ZeigeInfo returns.
        QVERIFY(!box->isVisible());
    });
}

void AboutBoxTest::escapeDoesNothing() {
    showAndAnswer<TAboutBox>(ZeigeInfo, [](TAboutBox* box) {
        // A key the button leaves unhandled passes up to its parents. The second key goes straight
        // to the box, so neither route may close it.
        QTest::keyClick(box->OKButton, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(box->isVisible());
        box->OKButton->click();
    });
}

// The Q_OBJECT class is defined in this .cpp, so its .moc has to be included after it.
QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
