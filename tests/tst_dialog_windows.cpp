// The four dialog windows side by side: their frames, sizes and places on the screen, and the
// place, size and kind of every control, one row for each window and each control.

#include "controls/bit_button.h"
#include "controls/digit_field.h"
#include "dialogs/about_box.h"
#include "dialogs/cross_out_dialog.h"
#include "dialogs/instructions_window.h"
#include "dialogs/names_dialog.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace quintolo;

namespace {

using MakeDialog = std::unique_ptr<QDialog> (*)();

// Gives every dialog class a factory with one common signature, so that a row can carry the window
// to build as a plain function pointer. The test builds its own fresh dialog from it, and no state
// passes from row to row.
template <class Dialog> std::unique_ptr<QDialog> make() {
    return std::make_unique<Dialog>();
}

// How a control's size is given: exactly; at least the given width, wider where a fallback
// font needs it, but never reaching another control; or by its text (its size hint), whole
// inside its parent's contents.
enum class Sizing { Exact, Widened, ToText };

// Returns the result instead of checking it here, because a failing QVERIFY leaves only the
// function it stands in; the callers wrap the call, so a window that never appears ends the test
// itself.
bool shown(QDialog* dialog) {
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog);
}

} // namespace

// Test columns store their values by meta-type, so both types are declared before the first
// addColumn. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MakeDialog)
Q_DECLARE_METATYPE(Sizing)

class DialogWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs the slots by name: window_data fills the table, then window runs once for each
    // of its rows; controls_data and controls work the same way.
    void window_data();
    void window();
    void controls_data();
    void controls();
};

// The values of a row must follow the order and the exact types of the columns. That is why the
// flags are cast to int.
void DialogWindowsTest::window_data() {
    QTest::addColumn<MakeDialog>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("type");     // Qt::WindowType
    QTest::addColumn<int>("hints");    // Qt::WindowFlags that are set
    QTest::addColumn<int>("noHints");  // and those that are not
    QTest::addColumn<QSize>("client"); // when shown
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("centred"); // on the screen, frame included; else the frame at:
    QTest::addColumn<QPoint>("frameAt");

    // Serves both ways: the two windows of fixed size must lack these buttons, the two resizable
    // ones must have them.
    const int minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    QTest::newRow("TfrmNamen") << &make<TfrmNamen> << "frmNamen"
                               << "Namen der Spieler eingeben" << int(Qt::Dialog)
                               << int(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) << minMax
                               << QSize(187, 308) << false << false << QPoint(200, 108);
    // Outer 196 x 116 and 544 x 375 less the classic frame.
    QTest::newRow("TfrmStreichen")
        << &make<TfrmStreichen> << "frmStreichen"
        << "Spalte streichen" << int(Qt::Window)
        << int(minMax | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) << 0 << QSize(188, 89)
        << true << false << QPoint(200, 108);
    // The frame takes 8 from the width and 27 from the height: 544 - 8 = 536 and 375 - 27 = 348,
    // just as 196 x 116 leaves 188 x 89 above.
    QTest::newRow("TfrmAnleitung")
        << &make<TfrmAnleitung> << "frmAnleitung"
        << "Quintolo - Spielanleitung" << int(Qt::Window)
        << int(Qt::CustomizeWindowHint | minMax | Qt::WindowCloseButtonHint) << 0 << QSize(536, 348)
        << true << false << QPoint(200, 108);
    // The position is left empty because a centred window is never compared with it.
    QTest::newRow("TAboutBox") << &make<TAboutBox> << "AboutBox"
                               << "Info" << int(Qt::Dialog)
                               << int(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) << minMax
                               << QSize(298, 213) << false << true << QPoint();
}

// Checks names, flags, font and size limits on the dialog as constructed, and only after showing
// it the size and place, which need a real frame on the screen.
void DialogWindowsTest::window() {
    QFETCH(MakeDialog, dialog);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(int, type);
    QFETCH(int, hints);
    QFETCH(int, noHints);
    QFETCH(QSize, client);
    QFETCH(bool, resizable);
    QFETCH(bool, centred);
    QFETCH(QPoint, frameAt);

    const std::unique_ptr<QDialog> d = dialog();
    QCOMPARE(d->objectName(), name);
    QCOMPARE(d->windowTitle(), title);
    // Compares the whole type, since the bits of Qt::Dialog include those of Qt::Window and a test
    // for the Window bit alone would accept either.
    QCOMPARE(int(d->windowType()), type);
    const int flags = int(d->windowFlags());
    // All the wanted bits must be set and none of the unwanted ones; flags named in neither column
    // are ignored. With noHints 0 the second check holds for any window.
    QCOMPARE(flags & hints, hints);
    QCOMPARE(flags & noHints, 0);
    // Holds only for a font sized in pixels; for one sized in points pixelSize() is -1.
    QCOMPARE(d->font().pixelSize(), 11);
    if (resizable) {
        // It can be made smaller and larger than its controls.
        QVERIFY(d->minimumWidth() < client.width() && d->minimumHeight() < client.height());
        QVERIFY(d->maximumWidth() > 1000 && d->maximumHeight() > 1000);
    } else {
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(d->minimumSize(), client);
        QCOMPARE(d->maximumSize(), client);
    }

    QVERIFY(shown(d.get()));
    QCOMPARE(d->size(), client);
    if (centred) {
        // Centres are whole pixels, so odd and even sizes can differ by rounding; a total of 2
        // allows one pixel off in both directions.
        const QPoint screenCentre = d->screen()->availableGeometry().center();
        const QPoint centre = d->frameGeometry().center();
        QVERIFY2((screenCentre - centre).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    } else {
        QCOMPARE(d->frameGeometry().topLeft(), frameAt);
    }
}

void DialogWindowsTest::controls_data() {
    QTest::addColumn<MakeDialog>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("in"); // the widget whose coordinates `rect` is given in
    QTest::addColumn<QRect>("rect"); // the size only where sizing is Exact
    QTest::addColumn<Sizing>("sizing");
    QTest::addColumn<QString>("text"); // empty: not checked here

    // The names dialog: labels 35 wide in the classic font.
    for (int n = 1; n <= 8; ++n) {
        // Rows are 32 apart: the first stands at 8, the eighth at 8 + 32 * 7 = 232. Its field ends
        // at 253, above the button at 272.
        const int top = 8 + 32 * (n - 1);
        // The label starts at 8 and the field at 56, so a wider font may stretch the label from 35
        // to at most 48 before the two overlap.
        QTest::addRow("TfrmNamen Label%d", n)
            << &make<TfrmNamen> << QString("Label%1").arg(n) << "frmNamen"
            << "frmNamen" << QRect(8, top, 35, 13) << Sizing::Widened << "Spieler ";
        QTest::addRow("TfrmNamen Edit%d", n)
            << &make<TfrmNamen> << QString("Edit%1").arg(n) << "frmNamen"
            << "frmNamen" << QRect(56, top, 121, 21) << Sizing::Exact << "";
    }
    QTest::newRow("TfrmNamen btnOK")
        << &make<TfrmNamen> << "btnOK"
        << "frmNamen"
        << "frmNamen" << QRect(56, 272, 75, 25) << Sizing::Exact << "OK";

    // The cross-out dialog and the instructions window: their controls stand on a page that
    // scrolls, placed in the window's client area as long as nothing is scrolled.
    QTest::newRow("TfrmStreichen Label1")
        << &make<TfrmStreichen> << "Label1"
        << "Client"
        << "frmStreichen" << QRect(8, 8, 130, 13) << Sizing::Exact << "Welchen Spalte Streichen?";
    // The text is what the field displays, with an underscore for each empty place; controls()
    // derives the field's value from it.
    QTest::newRow("TfrmStreichen meSpalte")
        << &make<TfrmStreichen> << "meSpalte"
        << "Client"
        << "frmStreichen" << QRect(144, 8, 33, 21) << Sizing::Exact << "__";
    QTest::newRow("TfrmStreichen BitBtn1")
        << &make<TfrmStreichen> << "BitBtn1"
        << "Client"
        << "frmStreichen" << QRect(56, 48, 75, 25) << Sizing::Exact << "OK";
    QTest::newRow("TfrmAnleitung Memo1")
        << &make<TfrmAnleitung> << "Memo1"
        << "Client"
        << "frmAnleitung" << QRect(0, 0, 536, 305) << Sizing::Exact << "";
    QTest::newRow("TfrmAnleitung BitBtn1")
        << &make<TfrmAnleitung> << "BitBtn1"
        << "Client"
        << "frmAnleitung" << QRect(231, 314, 75, 25) << Sizing::Exact << "OK";

    // The About box: the panel's controls are placed in the panel.
    QTest::newRow("TAboutBox Panel1") << &make<TAboutBox> << "Panel1"
                                      << "AboutBox"
                                      << "AboutBox" << QRect(8, 8, 281, 161) << Sizing::Exact << "";
    // Measured from the panel, which itself stands at (8, 8) in the window.
    QTest::newRow("TAboutBox ProgramIcon")
        << &make<TAboutBox> << "ProgramIcon"
        << "Panel1"
        << "Panel1" << QRect(8, 8, 65, 65) << Sizing::Exact << "";
    // The zero size is only a filler: for ToText the size hint is compared instead.
    QTest::newRow("TAboutBox ProductName")
        << &make<TAboutBox> << "ProductName"
        << "Panel1"
        << "Panel1" << QRect(88, 16, 0, 0) << Sizing::ToText << "Quintolo für Windows 9x";
    QTest::newRow("TAboutBox Version")
        << &make<TAboutBox> << "Version"
        << "Panel1"
        << "Panel1" << QRect(88, 40, 0, 0) << Sizing::ToText << "V1.0";
    QTest::newRow("TAboutBox Copyright") << &make<TAboutBox> << "Copyright"
                                         << "Panel1"
                                         << "Panel1" << QRect(8, 80, 0, 0) << Sizing::ToText << "";
    QTest::newRow("TAboutBox OKButton")
        << &make<TAboutBox> << "OKButton"
        << "AboutBox"
        << "AboutBox" << QRect(111, 180, 75, 25) << Sizing::Exact << "OK";
}

void DialogWindowsTest::controls() {
    QFETCH(MakeDialog, dialog);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, in);
    QFETCH(QRect, rect);
    QFETCH(Sizing, sizing);
    QFETCH(QString, text);

    const std::unique_ptr<QDialog> d = dialog();
    QVERIFY(shown(d.get()));
    // Searches at any depth, so the parent is checked separately below.
    auto* control = d->findChild<QWidget*>(name);
    QVERIFY(control);
    QVERIFY(control->parentWidget());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // findChild looks only at descendants and would not find the dialog under its own name.
    QWidget* frame = d->objectName() == in ? d.get() : d->findChild<QWidget*>(in);
    QVERIFY(frame);
    // mapTo needs `frame` to be an ancestor of the control. It adds up the offsets in between, so
    // a scrolled page would shift the result.
    QCOMPARE(control->mapTo(frame, QPoint(0, 0)), rect.topLeft());

    switch (sizing) {
    case Sizing::Exact:
        QCOMPARE(control->size(), rect.size());
        break;
    case Sizing::Widened: {
        QCOMPARE(control->height(), rect.height());
        QVERIFY(control->width() >= rect.width());
        // Direct children only, because their geometry is in the same parent's coordinates as the
        // control's and can be compared with it.
        const auto siblings =
            control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* sibling : siblings) {
            QVERIFY2(sibling == control || !sibling->geometry().intersects(control->geometry()),
                     qPrintable(sibling->objectName()));
        }
        break;
    }
    case Sizing::ToText:
        QCOMPARE(control->size(), control->sizeHint());
        QVERIFY(control->parentWidget()->contentsRect().contains(control->geometry()));
        break;
    }

    // The kind of control decides what is checked; one that is none of these three passes on place
    // and size alone. A label's text is trimmed before measuring, as the blank ending "Spieler "
    // needs no room.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!text.isEmpty()) {
            QCOMPARE(label->text(), text);
        }
        // The whole text shows.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width());
    } else if (auto* field = qobject_cast<TDigitField*>(control)) {
        QCOMPARE(field->EditText(), text);
        // For "__" the field must show two underscores but return two blanks.
        QCOMPARE(field->Text(), QString(text).replace(QLatin1Char('_'), QLatin1Char(' ')));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        // Unlike a label's, a button's text is compared even when the row leaves it empty.
        QCOMPARE(button->text(), text);
        QVERIFY(button->isDefault());
        if (auto* glyphButton = qobject_cast<TBitBtn*>(button)) {
            QCOMPARE(glyphButton->layout(), TBitBtn::Layout::GlyphLeft);
            QVERIFY(!glyphButton->icon().isNull());
        }
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(DialogWindowsTest)
#include "tst_dialog_windows.moc"
