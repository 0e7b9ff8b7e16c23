#include "controls/bit_button.h"
#include "controls/digit_field.h"
#include "dialogs/cross_out_dialog.h"

#include "support/modal.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace quintolo;
using quintolo::test::ModalScript;

namespace {

// Compared as a whole with each recorded box, after the title and a bar, so a change of one
// character in the dialog's message fails the edits rows that expect a box.
const QString kInvalid = QStringLiteral("Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um "
                                        "die Änderungen rückgängig zu machen.");

// A shown cross-out dialog driven by a line of keys, mouse clicks and pastes; every error box
// it raises is recorded and answered with OK.
class Driver {
public:
    // The spy needs an existing field, so dialog has to be declared before beeps. Four answers are
    // queued although the table expects at most two boxes in a row; unused ones simply stay in the
    // script.
    Driver() : beeps(dialog.meSpalte, &TDigitField::Refused) {
        for (int i = 0; i < 4; ++i) {
            // The lambda keeps this, so a Driver must stay where it was built for as long as its
            // script can run. Title and text are read before OK is clicked, because the click ends
            // the box.
            script.then([this](QWidget* modal) {
                boxes << modal->windowTitle() + QLatin1Char('|') +
                             quintolo::test::messageText(modal);
                // A modal that is not a message box is still recorded in boxes but adds no icon,
                // so the two lists can differ in length.
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    icons << box->icon();
                }
                quintolo::test::clickButton(modal, "OK");
            });
        }
    }

    // Gives false when the window does not become active in time. Callers have to stop then, since
    // real keyboard focus depends on an active window.
    bool open() {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    // Tokens, separated by blanks: a single character is typed; Enter (Return), KeypadEnter
    // (Enter), Tab, Backtab, Esc, BS, Del, Left, Right, Home, End, ShiftLeft, ShiftRight and Space
    // are keys; Click1, Click2 and ClickEnd click into the field; OK clicks BitBtn1; Close is the
    // close box; Paste:<text> pastes the text with Ctrl+V; =<name> checks that the control of
    // that name has the focus.
    void run(const QString& line) {
        // Built once and shared by all Drivers. Backtab carries Shift because that is how a
        // keyboard sends it, and Return and the keypad's Enter are separate keys in Qt, so each
        // has its own token.
        static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Enter", {Qt::Key_Return, Qt::NoModifier}},
            {"KeypadEnter", {Qt::Key_Enter, Qt::NoModifier}},
            {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
            {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
            {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
            {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
            {"Del", {Qt::Key_Delete, Qt::NoModifier}},
            {"Left", {Qt::Key_Left, Qt::NoModifier}},
            {"Right", {Qt::Key_Right, Qt::NoModifier}},
            {"Home", {Qt::Key_Home, Qt::NoModifier}},
            {"End", {Qt::Key_End, Qt::NoModifier}},
            {"ShiftLeft", {Qt::Key_Left, Qt::ShiftModifier}},
            {"ShiftRight", {Qt::Key_Right, Qt::ShiftModifier}},
        };
        // "Click2 5 OK" becomes three tokens. As blanks separate them, a typed blank needs the
        // token Space, and a pasted text cannot contain one.
        for (const QString& token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A failed check here returns from run() only, not from the calling test. It catches a
            // line that goes on after a key has already closed the dialog.
            QVERIFY2(dialog.isVisible(), qPrintable("closed before " + token));
            // Looked up again for each token because Tab moves the focus: in "5 Tab Space" the 5
            // goes to the field and the Space to BitBtn1.
            QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            TDigitField* field = dialog.meSpalte;
            if (keys.contains(token)) {
                QTest::keyClick(target, keys[token].first, keys[token].second);
            } else if (token == "Space") {
                QTest::keyClick(target, Qt::Key_Space, Qt::NoModifier);
            } else if (token == "Click1" || token == "Click2") {
                // Positions count from 0, so Click1 hits position 0 and Click2 position 1.
                const QRect cell = field->PositionRect(token == "Click1" ? 0 : 1);
                QTest::mouseClick(field, Qt::LeftButton, {}, cell.center());
            } else if (token == "ClickEnd") {
                // Four pixels from the right edge and halfway down: (29, 10) in a field of 33 by
                // 21.
                QTest::mouseClick(field, Qt::LeftButton, {},
                                  QPoint(field->width() - 4, field->height() / 2));
            } else if (token == "OK") {
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            } else if (token == "Close") {
                // Sent to the native window's handle rather than calling close(), so the request
                // takes the way of a click on the close box. The handle exists because open() has
                // shown the dialog.
                QCloseEvent close;
                QCoreApplication::sendEvent(dialog.windowHandle(), &close);
            } else if (token.startsWith(QLatin1Char('='))) {
                QVERIFY(dialog.focusWidget());
                QCOMPARE(dialog.focusWidget()->objectName(), token.mid(1));
            } else if (token.startsWith("Paste:")) {
                // Drops the six characters of "Paste:". The clipboard belongs to the whole
                // session, so its former content is lost.
                QGuiApplication::clipboard()->setText(token.mid(6));
                QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            } else {
                // A misspelt token such as "Entr" fails here instead of being typed as its first
                // letter.
                QCOMPARE(token.size(), 1);
                QTest::keyClick(target, token.at(0).toLatin1());
            }
            // What the event loop does between two keystrokes of a person: window
            // activation after a box, deferred repaints.
            QCoreApplication::processEvents();
        }
    }

    // The order of these members matters. The spy is built on the dialog's field, and the script,
    // declared last, is destroyed first, before the lists its answers write to.
    TfrmStreichen dialog;
    // One entry for each Refused signal, whether a character or a failed check raised it.
    QSignalSpy beeps;
    QStringList boxes;
    QList<QMessageBox::Icon> icons;
    ModalScript script;
};

} // namespace

class DigitFieldTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void edits_data();
    void edits();

    void failedCheckKeepsTheFocusOnPosition1();
    void openedWithBothPositionsSelected();
    void standaloneTextShapes_data();
    void standaloneTextShapes();
    void whatAScreenReaderReads_data();
    void whatAScreenReaderReads();
    void attributeRunsAndPieces_data();
    void attributeRunsAndPieces();
};

// Runs once before all other slots. The name set here is also the title that edits() expects on
// each error box.
void DigitFieldTest::initTestCase() {
    QApplication::setApplicationName("Quintolo");
}

// The column names and types must match the QFETCH lines in edits(). An unfilled position is an
// underscore in "shown" and a blank in "handed", so a lone 5 on position 1 reads "5_" and "5 ".
void DigitFieldTest::edits_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("handed"); // the field's text
    QTest::addColumn<int>("boxes");      // error boxes of a failed field check
    // A refused character gives a beep without a box, a failed field check gives both, so the two
    // counts differ in the rows on refused characters.
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("modified");

    // Closing without an edit.
    QTest::newRow("nothing, Enter") << "Enter"
                                    << "__" << true << "  " << 0 << 0 << false;
    QTest::newRow("nothing, OK") << "OK"
                                 << "__" << true << "  " << 0 << 0 << false;
    QTest::newRow("nothing, close box") << "Close"
                                        << "__" << true << "  " << 0 << 0 << false;
    // The focus leaves an unchanged field without a check, even though both positions are empty.
    QTest::newRow("nothing, Tab to OK, Space") << "Tab Space"
                                               << "__" << true << "  " << 0 << 0 << false;

    // Digits.
    QTest::newRow("5, Enter") << "5 Enter"
                              << "5_" << true << "5 " << 0 << 0 << true;
    // A filled position 1 is enough for the check; position 2 may stay empty.
    QTest::newRow("5, OK") << "5 OK"
                           << "5_" << true << "5 " << 0 << 0 << true;
    QTest::newRow("0 5") << "0 5 Enter"
                         << "05" << true << "05" << 0 << 0 << true;
    QTest::newRow("1 3, OK") << "1 3 OK"
                             << "13" << true << "13" << 0 << 0 << true;
    QTest::newRow("1 2") << "1 2 Enter"
                         << "12" << true << "12" << 0 << 0 << true;
    QTest::newRow("0 0") << "0 0 Enter"
                         << "00" << true << "00" << 0 << 0 << true;
    // Behind position 2 there is nothing left to cover, so the digit is dropped without a beep,
    // unlike a letter on a position.
    QTest::newRow("a third digit has no effect") << "1 2 3 Enter"
                                                 << "12" << true << "12" << 0 << 0 << true;
    QTest::newRow("a letter behind position 2 has no effect either")
        << "1 2 x"
        << "12" << false << "12" << 0 << 0 << true;
    // After the 5 position 2 is covered. Right moves behind it, so the 6 has no place to go.
    QTest::newRow("Right behind position 2, then a digit")
        << "5 Right 6 Enter"
        << "5_" << true << "5 " << 0 << 0 << true;

    // Position 2 alone: Enter and the close box hand it back, OK and Tab refuse it.
    QTest::newRow("position 2 by mouse, 5, Enter") << "Click2 5 Enter"
                                                   << "_5" << true << " 5" << 0 << 0 << true;
    QTest::newRow("position 2 by mouse, 5, keypad Enter") << "Click2 5 KeypadEnter"
                                                          << "_5" << true << " 5" << 0 << 0 << true;
    QTest::newRow("position 2 by mouse, 5, close box") << "Click2 5 Close"
                                                       << "_5" << true << " 5" << 0 << 0 << true;
    // The field is changed and position 1 is empty, which is what the check refuses. The click on
    // OK takes the focus away, and that brings one box and one beep while the dialog stays open.
    QTest::newRow("position 2 by mouse, 5, OK") << "Click2 5 OK"
                                                << "_5" << false << " 5" << 1 << 1 << true;
    QTest::newRow("position 2 by mouse, 5, Tab") << "Click2 5 Tab"
                                                 << "_5" << false << " 5" << 1 << 1 << true;
    QTest::newRow("position 2 by mouse, 5, Shift+Tab") << "Click2 5 Backtab"
                                                       << "_5" << false << " 5" << 1 << 1 << true;
    // The dialog opens with both positions selected; Home covers position 1 and Right moves on to
    // position 2.
    QTest::newRow("position 2 by keys, 5, OK") << "Home Right 5 OK"
                                               << "_5" << false << " 5" << 1 << 1 << true;
    // The refusal is not remembered: two clicks give two boxes and two beeps.
    QTest::newRow("every click on OK checks again") << "Click2 5 OK OK"
                                                    << "_5" << false << " 5" << 2 << 2 << true;
    // Escape empties the field and clears the change, so the second OK finds nothing to check and
    // the box count stays at 1.
    QTest::newRow("after the refusal Escape undoes, then OK")
        << "Click2 5 OK Esc OK"
        << "__" << true << "  " << 1 << 1 << false;
    // The refusal leaves position 1 covered, so the 3 lands there and "_5" becomes "35", which
    // passes.
    QTest::newRow("after the refusal a digit repairs position 1")
        << "Click2 5 OK 3 OK"
        << "35" << true << "35" << 1 << 1 << true;

    // Deleting.
    QTest::newRow("5 deleted, OK: changed, so checked") << "5 BS OK"
                                                        << "__" << false << "  " << 1 << 1 << true;
    QTest::newRow("5 deleted, Enter: no check") << "5 BS Enter"
                                                << "__" << true << "  " << 0 << 0 << true;
    QTest::newRow("Backspace behind position 2 clears it")
        << "5 6 BS Enter"
        << "5_" << true << "5 " << 0 << 0 << true;
    // Deleting empties a position in place: the 6 stays on position 2 and does not move to the
    // left.
    QTest::newRow("Delete clears the covered position") << "5 6 Home Del Enter"
                                                        << "_6" << true << " 6" << 0 << 0 << true;
    QTest::newRow("Delete of the whole selection counts as a change")
        << "Del OK"
        << "__" << false << "  " << 1 << 1 << true;

    // Selections.
    QTest::newRow("a digit into both selected positions clears them")
        << "1 2 Tab Tab 7 Enter"
        << "7_" << true << "7 " << 0 << 0 << true;
    // Home covers position 1 and Shift+Right extends the selection to both. The 9 then replaces
    // the whole selection, so the 6 is gone too.
    QTest::newRow("Shift+Right selects both, a digit clears them")
        << "5 6 Home ShiftRight 9 Enter"
        << "9_" << true << "9 " << 0 << 0 << true;
    QTest::newRow("Left covers position 2 again") << "5 6 Left 9 Enter"
                                                  << "59" << true << "59" << 0 << 0 << true;
    QTest::newRow("a click on position 1 covers it") << "5 6 Click1 3 Enter"
                                                     << "36" << true << "36" << 0 << 0 << true;
    // No beep either: a click behind the positions leaves the cursor where digits are dropped.
    QTest::newRow("a click behind the positions types nothing")
        << "5 ClickEnd 6 Enter"
        << "5_" << true << "5 " << 0 << 0 << true;

    // Refused characters.
    QTest::newRow("a letter on position 1") << "a"
                                            << "__" << false << "  " << 0 << 1 << false;
    // A blank is what an empty position hands back, but typing one is refused like a letter and
    // changes nothing.
    QTest::newRow("a blank on position 1") << "Space"
                                           << "__" << false << "  " << 0 << 1 << false;
    QTest::newRow("a letter on position 2") << "5 x"
                                            << "5_" << false << "5 " << 0 << 1 << true;
    // The refusal comes before the selection is cleared, so both digits survive the letter.
    QTest::newRow("a letter into both selected positions")
        << "5 6 Home ShiftRight q Enter"
        << "56" << true << "56" << 0 << 1 << true;

    // Escape never closes; it undoes only a changed field.
    QTest::newRow("Escape in a fresh field") << "Esc"
                                             << "__" << false << "  " << 0 << 0 << false;
    QTest::newRow("5, Escape") << "5 Esc"
                               << "__" << false << "  " << 0 << 0 << false;
    QTest::newRow("5, Escape, OK: unchanged, no check") << "5 Esc OK"
                                                        << "__" << true << "  " << 0 << 0 << false;
    QTest::newRow("5, Escape twice") << "5 Esc Esc"
                                     << "__" << false << "  " << 0 << 0 << false;
    // With the focus on BitBtn1 Escape reaches neither the field's undo nor the dialog's closing,
    // so the entry and its changed state stay.
    QTest::newRow("Escape on OK does nothing") << "5 Tab Esc"
                                               << "5_" << false << "5 " << 0 << 0 << true;
    QTest::newRow("Escape twice in a fresh field") << "Esc Esc"
                                                   << "__" << false << "  " << 0 << 0 << false;
    QTest::newRow("Escape twice on OK, the field unchanged")
        << "Tab =BitBtn1 Esc Esc"
        << "__" << false << "  " << 0 << 0 << false;
    QTest::newRow("Escape twice on OK, the field keeps its entry")
        << "4 Tab =BitBtn1 Esc Esc"
        << "4_" << false << "4 " << 0 << 0 << true;
    QTest::newRow("focus away and back keeps the change")
        << "5 Tab Tab"
        << "5_" << false << "5 " << 0 << 0 << true;
    // Coming back into the field takes "5 " as the new text to restore. Escape therefore keeps the
    // 5 and only clears the changed state.
    QTest::newRow("Escape after coming back restores what the field had then")
        << "5 Tab Tab Esc"
        << "5_" << false << "5 " << 0 << 0 << false;
    // Tabbing in selects both positions, so the 7 gives "7_"; Escape brings back "5_", the text at
    // the time of return.
    QTest::newRow("an edit after coming back is undone to that")
        << "5 Tab Tab 7 Esc Enter"
        << "5_" << true << "5 " << 0 << 0 << false;
    QTest::newRow("5, Tab to OK, Space") << "5 Tab Space"
                                         << "5_" << true << "5 " << 0 << 0 << true;
    QTest::newRow("5, Tab to OK, Enter") << "5 Tab Enter"
                                         << "5_" << true << "5 " << 0 << 0 << true;

    // Pasting fills from the cursor; other characters leave their position unfilled. A paste
    // counts as a change.
    QTest::newRow("paste two digits") << "Paste:42 Enter"
                                      << "42" << true << "42" << 0 << 0 << true;
    // The letter uses up position 2 and leaves it empty. No beep is expected, unlike for a typed
    // letter.
    QTest::newRow("paste a digit and a letter") << "Paste:4x Enter"
                                                << "4_" << true << "4 " << 0 << 0 << true;
    // The x uses up position 1 and the 4 goes to position 2, so OK meets the same refusal as after
    // "Click2 5".
    QTest::newRow("paste a letter first, then OK") << "Paste:x4 OK"
                                                   << "_4" << false << " 4" << 1 << 1 << true;
    // Only the 7 fits; the 8 and 9 are dropped silently.
    QTest::newRow("paste onto position 2 stops behind it")
        << "Click2 Paste:789 Enter"
        << "_7" << true << " 7" << 0 << 0 << true;
    QTest::newRow("a paste is undone by Escape") << "Paste:12 Esc Enter"
                                                 << "__" << true << "  " << 0 << 0 << false;
}

void DigitFieldTest::edits() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, closed);
    QFETCH(QString, handed);
    QFETCH(int, boxes);
    QFETCH(int, beeps);
    QFETCH(bool, modified);

    // A new dialog for each row, so no text, focus or undo state carries over to the next.
    Driver d;
    QVERIFY(d.open());
    d.run(keys);
    // Needed because a failure inside run() ends only run(). Without it the comparisons below
    // would go on with a half-played line.
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(d.dialog.meSpalte->EditText(), shown);
    QCOMPARE(d.dialog.meSpalte->Text(), handed);
    // Closing hides the dialog but does not destroy it, which is why its field can still be read
    // here.
    QCOMPARE(!d.dialog.isVisible(), closed);
    QCOMPARE(d.boxes.size(), boxes);
    for (const QString& box : std::as_const(d.boxes)) {
        QCOMPARE(box, "Quintolo|" + kInvalid);
    }
    for (QMessageBox::Icon icon : std::as_const(d.icons)) {
        QCOMPARE(icon, QMessageBox::Critical);
    }
    QCOMPARE(d.beeps.size(), beeps);
    QCOMPARE(d.dialog.meSpalte->Modified(), modified);
    // A result means something only after closing. The close box rejects, while Enter and OK
    // accept.
    if (closed) {
        QCOMPARE(d.dialog.result(),
                 keys.endsWith("Close") ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }
}

// Leaves the field in both ways that trigger the check, by mouse and by Tab, and expects the same
// state after each.
void DigitFieldTest::failedCheckKeepsTheFocusOnPosition1() {
    for (const QString& leave : {QStringLiteral("OK"), QStringLiteral("Tab")}) {
        Driver d;
        QVERIFY(d.open());
        d.run("Click2 5 " + leave);
        QCOMPARE(d.boxes.size(), 1);
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.dialog.focusWidget(), d.dialog.meSpalte);
        // focusWidget() only names the dialog's inner choice. The real focus returns once the
        // window is active again after the box, which can take a moment, hence the retry.
        QTRY_VERIFY(d.dialog.meSpalte->hasFocus());
        // The box interrupts a mouse click on this button, which must not stay pressed afterwards.
        QVERIFY(!d.dialog.BitBtn1->isDown());
        // Start 0 and length 1 mean that position 1 is covered, so the next digit repairs the gap.
        QCOMPARE(d.dialog.meSpalte->SelStart(), 0);
        QCOMPARE(d.dialog.meSpalte->SelLength(), 1);
    }
}

void DigitFieldTest::openedWithBothPositionsSelected() {
    Driver d;
    QVERIFY(d.open());
    QCOMPARE(d.dialog.focusWidget(), d.dialog.meSpalte);
    QCOMPARE(d.dialog.meSpalte->SelStart(), 0);
    QCOMPARE(d.dialog.meSpalte->SelLength(), 2);

    // Tabbing back in selects both again.
    d.run("5 Tab Tab");
    QCOMPARE(d.dialog.focusWidget(), d.dialog.meSpalte);
    QCOMPARE(d.dialog.meSpalte->SelStart(), 0);
    QCOMPARE(d.dialog.meSpalte->SelLength(), 2);
}

// Each row gives the text set, the text read back and the text displayed.
void DigitFieldTest::standaloneTextShapes_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("two blanks") << "  "
                                << "  "
                                << "__";
    QTest::newRow("digit first") << "5 "
                                 << "5 "
                                 << "5_";
    QTest::newRow("digit second") << " 5"
                                  << " 5"
                                  << "_5";
    QTest::newRow("two digits") << "42"
                                << "42"
                                << "42";
    // A character that is no digit empties its own position; the 7 is not moved forward.
    QTest::newRow("letters are no digits") << "a7"
                                           << " 7"
                                           << "_7";
    QTest::newRow("too long") << "123"
                              << "12"
                              << "12";
    // A short text is filled up with blanks, so Text() has two characters here as well.
    QTest::newRow("empty") << ""
                           << "  "
                           << "__";
}

void DigitFieldTest::standaloneTextShapes() {
    QFETCH(QString, set);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TDigitField field;
    QCOMPARE(field.size(), QSize(33, 21));
    field.SetText(set);
    QCOMPARE(field.Text(), text);
    QCOMPARE(field.EditText(), shown);
    // Setting the text from code does not count as a change, whereas typing or pasting does.
    QVERIFY(!field.Modified());
}

void DigitFieldTest::whatAScreenReaderReads_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text"); // as shown, "_" for an unfilled position
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QPoint>("selection"); // start and end; (0, 0) for none
    // Only two positions covered together are a selection; the cursor covers one.
    QTest::newRow("opened") << ""
                            << "__" << 0 << QPoint(0, 2);
    QTest::newRow("0") << "0"
                       << "0_" << 1 << QPoint();
    QTest::newRow("0 7") << "0 7"
                         << "07" << 2 << QPoint();
    QTest::newRow("0 7 BS") << "0 7 BS"
                            << "0_" << 1 << QPoint();
    QTest::newRow("0 7 Home") << "0 7 Home"
                              << "07" << 0 << QPoint();
    QTest::newRow("Click2 5") << "Click2 5"
                              << "_5" << 2 << QPoint();
    QTest::newRow("5 Esc") << "5 Esc"
                           << "__" << 0 << QPoint(0, 2);
}

void DigitFieldTest::whatAScreenReaderReads() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QPoint, selection);
    Driver d;
    QVERIFY(d.open());
    d.run(keys);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.dialog.meSpalte);
    QAccessibleTextInterface* t = field->textInterface();
    QVERIFY(t);
    QCOMPARE(field->text(QAccessible::Value), text);
    QCOMPARE(t->characterCount(), 2);
    QCOMPARE(t->text(0, -1), text);
    QCOMPARE(t->text(1, 2), text.mid(1));
    QCOMPARE(t->cursorPosition(), cursor);
    QCOMPARE(t->selectionCount(), selection.isNull() ? 0 : 1);
    int start = -1;
    int end = -1;
    t->selection(0, &start, &end);
    QCOMPARE(QPoint(start, end), selection);
    // Every offset, the end included (a reader asks for the line at a cursor behind the
    // last position): one position a character, the whole text a line or a word.
    for (int offset = 0; offset <= 2; ++offset) {
        const QString at = t->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        QCOMPARE(at, text.mid(offset, 1));
        QCOMPARE(QPoint(start, end), QPoint(offset, offset + int(at.size())));
        for (auto boundary :
             {QAccessible::LineBoundary, QAccessible::WordBoundary, QAccessible::NoBoundary}) {
            QCOMPARE(t->textAtOffset(offset, boundary, &start, &end), text);
            QCOMPARE(QPoint(start, end), QPoint(0, 2));
        }
        QCOMPARE(t->textBeforeOffset(offset, QAccessible::CharBoundary, &start, &end),
                 offset > 0 ? text.mid(offset - 1, 1) : QString());
        QCOMPARE(t->textAfterOffset(offset, QAccessible::CharBoundary, &start, &end),
                 text.mid(offset + 1, 1));
    }
    for (int position = 0; position < 2; ++position) {
        const QRect r = t->characterRect(position);
        QVERIFY(!r.isEmpty());
        QCOMPARE(t->offsetAtPoint(r.center()), position);
    }
    // A reader may move the cursor too.
    t->setCursorPosition(1);
    QCOMPARE(d.dialog.meSpalte->SelStart(), 1);
    QCOMPARE(t->cursorPosition(), 1);
}

void DigitFieldTest::attributeRunsAndPieces_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text"); // as shown
    QTest::addColumn<int>("cursor");
    QTest::newRow("empty") << ""
                           << "__" << 0;
    QTest::newRow("one digit") << "0"
                               << "0_" << 1;
    QTest::newRow("two digits, cursor behind them") << "0 7"
                                                    << "07" << 2;
    QTest::newRow("two digits, cursor on the first") << "0 7 Home"
                                                     << "07" << 0;
    QTest::newRow("the second position only") << "Click2 5"
                                              << "_5" << 2;
}

// What a screen reader asks of the field's text, at every offset: the runs of its attributes
// (Orca reads a focused line run by run from its first offset, and the end of one run is where
// it asks for the next) and the pieces before, at and after an offset.
void DigitFieldTest::attributeRunsAndPieces() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    Driver d;
    QVERIFY(d.open());
    d.run(keys);
    QAccessibleTextInterface* t =
        QAccessible::queryAccessibleInterface(d.dialog.meSpalte)->textInterface();
    QVERIFY(t);
    QCOMPARE(t->cursorPosition(), cursor);
    const int count = t->characterCount();
    QCOMPARE(count, 2);

    // One run without attributes over both positions, asked from any offset of the text, the
    // end, -1 (the end) and -2 (the cursor's) included; none outside.
    int start = -9;
    int end = -9;
    for (int offset : {-2, -1, 0, 1, 2}) {
        QCOMPARE(t->attributes(offset, &start, &end), QString());
        QCOMPARE(QPoint(start, end), QPoint(0, count));
    }
    for (int offset : {-3, 3}) {
        QCOMPARE(t->attributes(offset, &start, &end), QString());
        QCOMPARE(QPoint(start, end), QPoint(-1, -1));
    }
    QString read;
    for (int offset = 0; offset < count; offset = end) {
        t->attributes(offset, &start, &end);
        const QString run = QStringLiteral("run %1 to %2 at %3").arg(start).arg(end).arg(offset);
        QVERIFY2(start <= offset && end > offset, qPrintable(run));
        read += t->text(offset, end);
    }
    QCOMPARE(read, text);

    // The characters around the cursor, asked for by its offset -2.
    QCOMPARE(t->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), text.mid(cursor, 1));
    QCOMPARE(t->textBeforeOffset(-2, QAccessible::CharBoundary, &start, &end),
             cursor > 0 ? text.mid(cursor - 1, 1) : QString());
    QCOMPARE(t->textAfterOffset(-2, QAccessible::CharBoundary, &start, &end),
             text.mid(cursor + 1, 1));

    // Every piece asked for anywhere is the text between the offsets handed back, and comes at
    // once. The field is one word on one line: there is no word or line before or after it.
    const auto ask = [t](int step, int offset, QAccessible::TextBoundaryType boundary, int* from,
                         int* to) {
        if (step < 0) {
            return t->textBeforeOffset(offset, boundary, from, to);
        }
        return step > 0 ? t->textAfterOffset(offset, boundary, from, to)
                        : t->textAtOffset(offset, boundary, from, to);
    };
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (QAccessible::TextBoundaryType boundary : boundaries) {
        for (int step : {-1, 0, 1}) {
            for (int offset : {-3, -1, 0, 1, 2, 3, 4}) {
                start = end = -9;
                const QString piece = ask(step, offset, boundary, &start, &end);
                const QString where = QStringLiteral("boundary %1, step %2, offset %3: %4 to %5")
                                          .arg(boundary)
                                          .arg(step)
                                          .arg(offset)
                                          .arg(start)
                                          .arg(end);
                QVERIFY2(0 <= start && start <= end && end <= count, qPrintable(where));
                QCOMPARE(piece, text.mid(start, end - start));
                if (boundary == QAccessible::CharBoundary) {
                    const int at = offset + step;
                    QCOMPARE(piece, at >= 0 && at < count ? text.mid(at, 1) : QString());
                } else {
                    QCOMPARE(piece, step == 0 && offset >= 0 && offset <= count ? text : QString());
                }
            }
        }
    }
}

// The tests need widgets, so this main builds a full QApplication.
QTEST_MAIN(DigitFieldTest)
#include "tst_digit_field.moc"
