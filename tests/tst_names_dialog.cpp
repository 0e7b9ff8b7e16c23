#include "dialogs/names_dialog.h"

#include "controls/bit_button.h"
#include "support/shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <utility>

using namespace quintolo;
using quintolo::test::living;
using quintolo::test::ModalGuard;
using quintolo::test::ModalScript;

using Names = std::array<std::string, 8>;
Q_DECLARE_METATYPE(Names)

namespace {

// okCheck compares the text of the error box with this whole sentence, so a change of wording in
// the dialog has to be made here too.
const QString kError = QStringLiteral("Sie müssen mindestens 1 Spieler eingeben!");

// Gives null when the modal widget is of another class, such as the error box. Where a step puts
// QVERIFY on the result, it ends before the pointer is used.
TfrmNamen* asNames(QWidget* modal) {
    return qobject_cast<TfrmNamen*>(modal);
}

// Sets all eight fields, so nothing from an earlier fill stays behind. Fields count from 1 and the
// list from 0: {"", "Berta"} empties field 1, puts "Berta" into field 2 and empties 3 to 8.
void fill(TfrmNamen* dialog, const QStringList& texts) {
    for (int n = 1; n <= 8; ++n) {
        dialog->edit(n)->setText(n <= texts.size() ? texts[n - 1] : QString());
    }
}

// The list has eight entries even when fields are empty, so an expected list must be written out
// to its full length.
QStringList texts(const TfrmNamen* dialog) {
    QStringList result;
    for (int n = 1; n <= 8; ++n) {
        result << dialog->edit(n)->text();
    }
    return result;
}

// Brings a typed list into the form FrageNamen returns: padded to eight with empty strings and
// encoded as UTF-8, where "Jürgen" takes 7 bytes for its 6 letters.
Names utf8(const QStringList& list) {
    Names names;
    for (int n = 0; n < 8; ++n) {
        names[n] = n < list.size() ? list[n].toStdString() : std::string();
    }
    return names;
}

// What a screen reader reads as the widget's name.
QString accessibleName(QWidget* widget) {
    // The interface belongs to Qt's accessibility cache and is not deleted here. A widget without
    // one yields an empty name, so the comparison fails instead of the test crashing.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The ways of pressing OK: each must run the same check.
enum class Press { MouseOnOK, EnterInEdit1, EnterInEdit5, EnterInEdit8, EnterOnOK, SpaceOnOK };

// The events are delivered directly, not queued: the check behind OK has run, and an error box it
// opened has been dealt with, by the time this returns. A script step for that box therefore runs
// while the press is still under way.
void press(TfrmNamen* dialog, Press how) {
    switch (how) {
    case Press::MouseOnOK:
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        break;
    case Press::EnterInEdit1:
    case Press::EnterInEdit5:
    case Press::EnterInEdit8: {
        const int n = how == Press::EnterInEdit1 ? 1 : how == Press::EnterInEdit5 ? 5 : 8;
        // QTest sends the key to the widget it is given, focused or not; the focus is moved first
        // so that the dialog is in the state a user would have brought about.
        dialog->edit(n)->setFocus();
        QTest::keyClick(dialog->edit(n), Qt::Key_Return);
        break;
    }
    case Press::EnterOnOK:
        dialog->btnOK->setFocus();
        // Key_Enter is the key of the number pad, while the fields get Key_Return from the main
        // block, so both codes are tried.
        QTest::keyClick(dialog->btnOK, Qt::Key_Enter);
        break;
    case Press::SpaceOnOK:
        dialog->btnOK->setFocus();
        QTest::keyClick(dialog->btnOK, Qt::Key_Space);
        break;
    }
}

} // namespace

// The test table stores Press in a QVariant, which needs the type declared to Qt. The macro
// specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Press)

class NamesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void labelsAndAccessibleNames();
    void focusAndTabOrder();
    void filledFieldReadWholeOnFocus_data();
    void filledFieldReadWholeOnFocus();
    void piecesOfAName_data();
    void piecesOfAName();
    void okCheck_data();
    void okCheck();
    void refusedOkKeepsEverythingAndLetsTheUserGoOn();
    void escapeDoesNothing();
    void closeBoxHandsBackUnchecked_data();
    void closeBoxHandsBackUnchecked();
    void longNames();
    void releasedAfterUse();
};

void NamesDialogTest::labelsAndAccessibleNames() {
    TfrmNamen dialog;
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(dialog.label(n)->text(), QStringLiteral("Spieler "));
        QCOMPARE(dialog.label(n)->buddy(), dialog.edit(n));
        QCOMPARE(accessibleName(dialog.edit(n)), QString("Spieler %1").arg(n));
        // A screen reader names the field after the label that labels it: the label shows
        // "Spieler " and is heard as its seat.
        QCOMPARE(accessibleName(dialog.label(n)), QString("Spieler %1").arg(n));
        const auto labelledBy =
            QAccessible::queryAccessibleInterface(dialog.edit(n))->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->text(QAccessible::Name), QString("Spieler %1").arg(n));
        QVERIFY(dialog.edit(n)->text().isEmpty());
        // How a seat is given to the computer is told, not shown.
        const QString computer = QStringLiteral("\"Computer\" (oder \"Computer 2\" und so fort) "
                                                "lässt den Computer diesen Platz spielen");
        QCOMPARE(dialog.edit(n)->toolTip(), computer);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(dialog.edit(n))->text(QAccessible::Description),
            computer);
    }
    QCOMPARE(dialog.btnOK->text(), QStringLiteral("OK"));
    QCOMPARE(accessibleName(dialog.btnOK), QStringLiteral("OK"));
    QCOMPARE(accessibleName(&dialog), QStringLiteral("Namen der Spieler eingeben"));
    QVERIFY(dialog.btnOK->isDefault());
    QCOMPARE(dialog.btnOK->layout(), TBitBtn::Layout::GlyphLeft);
}

void NamesDialogTest::focusAndTabOrder() {
    TfrmNamen dialog;
    dialog.show();
    dialog.activateWindow(); // also where no window manager activates it
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below need this wait to succeed.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.Edit1);

    QList<QWidget*> chain;
    for (int n = 2; n <= 8; ++n) {
        chain << dialog.edit(n);
    }
    // After OK the ring closes at Edit1, where the walk began: nine Tabs in all, seven to the
    // other fields, one to OK and one back.
    chain << dialog.btnOK << dialog.Edit1;
    for (QWidget* expected : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.btnOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.Edit8);
}

void NamesDialogTest::filledFieldReadWholeOnFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("one letter, Tab") << QStringLiteral("A") << false;
    QTest::newRow("Anna, Tab") << QStringLiteral("Anna") << false;
    QTest::newRow("Anna, Shift+Tab") << QStringLiteral("Anna") << true;
    QTest::newRow("two words, Shift+Tab") << QStringLiteral("Anna Lena") << true;
}

// The focus comes back to field 2 holding a name: the field selects it all, as it shows, and
// a screen reader reading the line in its runs of text attributes (Orca reads it so on the
// focus, run by run from the first offset) gets the whole name.
void NamesDialogTest::filledFieldReadWholeOnFocus() {
    QFETCH(QString, name);
    QFETCH(bool, backwards);
    TfrmNamen dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.Edit2->setFocus();
    QTest::keyClicks(dialog.Edit2, name);
    QWidget* away = backwards ? dialog.Edit3 : dialog.Edit1;
    away->setFocus();
    QTest::keyClick(away, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.Edit2);
    QCOMPARE(dialog.Edit2->selectedText(), name);

    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(dialog.Edit2)->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    QCOMPARE(count, name.size());
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, count));
    QCOMPARE(text->cursorPosition(), count);

    QString read;
    for (int offset = 0; offset < count; offset = end) {
        text->attributes(offset, &start, &end);
        // A run holds the offset it was asked for.
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(QString("run at %1: %2 to %3").arg(offset).arg(start).arg(end)));
        read += text->text(offset, end);
    }
    QCOMPARE(read, name);
}

void NamesDialogTest::piecesOfAName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset"); // -2: where the cursor stands, behind the name
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("step"); // -1 before, 0 at, 1 after
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");

    const int chr = QAccessible::CharBoundary;
    const int word = QAccessible::WordBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    const int line = QAccessible::LineBoundary;
    const QString anna = QStringLiteral("Anna");
    const QString two = QStringLiteral("Anna Lena");
    const QString blank = QStringLiteral(" ");
    // A screen reader asks for these at the caret's offsets, also at the end of the text,
    // where Ctrl+Left leaves from.
    QTest::newRow("word at the end") << anna << 4 << word << 0 << anna << 0;
    QTest::newRow("word at the cursor") << anna << -2 << word << 0 << anna << 0;
    QTest::newRow("last word at the end") << two << 9 << word << 0 << "Lena" << 5;
    QTest::newRow("sentence at the end") << two << 9 << sentence << 0 << two << 0;
    QTest::newRow("line at the end") << two << 9 << line << 0 << two << 0;
    QTest::newRow("no character at the end") << anna << 4 << chr << 0 << QString() << -1;
    QTest::newRow("character before the end") << anna << 4 << chr << -1 << "a" << 3;
    QTest::newRow("word of a blank") << blank << 0 << word << 0 << blank << 0;
    QTest::newRow("sentence of a blank, at the end") << blank << 1 << sentence << 0 << blank << 0;
    QTest::newRow("first word") << two << 2 << word << 0 << anna << 0;
    QTest::newRow("the blank between") << two << 4 << word << 0 << blank << 4;
    QTest::newRow("word after the first") << two << 0 << word << 1 << blank << 4;
    QTest::newRow("word before the last, at the end") << two << 9 << word << -1 << blank << 4;
    QTest::newRow("nothing after the end") << two << 9 << word << 1 << QString() << -1;
    QTest::newRow("nothing behind the text") << anna << 5 << word << 0 << QString() << -1;
}

// The pieces of a name that a screen reader asks for, at every offset of it.
void NamesDialogTest::piecesOfAName() {
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(int, step);
    QFETCH(QString, piece);
    QFETCH(int, start);
    TfrmNamen dialog;
    dialog.Edit1->setFocus();
    QTest::keyClicks(dialog.Edit1, name);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(dialog.Edit1)->textInterface();
    QVERIFY(text);
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    int from = -9;
    int to = -9;
    const QString got = step < 0   ? text->textBeforeOffset(offset, type, &from, &to)
                        : step > 0 ? text->textAfterOffset(offset, type, &from, &to)
                                   : text->textAtOffset(offset, type, &from, &to);
    QCOMPARE(got, piece);
    QCOMPARE(from, start);
    QCOMPARE(to, piece.isEmpty() ? -1 : start + piece.size());
}

void NamesDialogTest::okCheck_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Press>("how");
    QTest::addColumn<bool>("refused");

    const QStringList none;
    // Three names, but none in the first field. The rows with this list expect a refusal, so names
    // further down do not make up for an empty first one.
    const QStringList othersOnly{"", "Berta", "Carl", "", "", "", "", "Hans"};
    QTest::newRow("all empty, mouse") << none << Press::MouseOnOK << true;
    QTest::newRow("all empty, Enter in Edit1") << none << Press::EnterInEdit1 << true;
    QTest::newRow("only others, Enter in Edit5") << othersOnly << Press::EnterInEdit5 << true;
    QTest::newRow("only others, Enter on OK") << othersOnly << Press::EnterOnOK << true;
    QTest::newRow("only others, Space on OK") << othersOnly << Press::SpaceOnOK << true;
    // The first field is not trimmed before the check: a single blank counts as a name.
    QTest::newRow("a blank passes") << QStringList{" "} << Press::MouseOnOK << false;
    QTest::newRow("one name, Enter in Edit5")
        << QStringList{"Anna"} << Press::EnterInEdit5 << false;
    QTest::newRow("gap, Enter in Edit8")
        << QStringList{"Anna", "", "Carl"} << Press::EnterInEdit8 << false;
    QTest::newRow("all eight, untrimmed")
        << QStringList{" Anna ", "Berta", "Carl", "Dora", "Emil", "Franz", "Gustav", "Jürgen"}
        << Press::SpaceOnOK << false;
}

// Drives the real modal dialog of FrageNamen: a refused OK shows the error box and leaves the
// dialog open (the test then leaves by the close box); an accepted OK closes it at once.
void NamesDialogTest::okCheck() {
    QFETCH(QStringList, typed);
    QFETCH(Press, how);
    QFETCH(bool, refused);

    ModalScript script;
    script.then([&](QWidget* modal) {
        TfrmNamen* dialog = asNames(modal);
        QVERIFY(dialog);
        fill(dialog, typed);
        press(dialog, how);
    });
    if (refused) {
        // A refused OK adds two steps. The first gets the error box, the second the names dialog,
        // which is the modal widget again once the box is gone. With the step above that makes the
        // three titles counted below.
        script
            .then([&](QWidget* box) {
                QCOMPARE(box->windowTitle(), QStringLiteral("Fehler"));
                QCOMPARE(quintolo::test::messageText(box), kError);
                quintolo::test::clickButton(box, "OK");
            })
            .then([&](QWidget* modal) {
                TfrmNamen* dialog = asNames(modal);
                QVERIFY(dialog);
                QVERIFY(dialog->isVisible());
                modal->close();
            });
    }
    // Anything unscripted (an error box where none belongs) is closed at once.
    script.otherwise([](QWidget* modal) { modal->close(); });
    ModalGuard guard;

    const Names names = FrageNamen();
    QVERIFY2(!guard.fired(), "a modal widget was left open");
    // A failed or skipped step cannot stop this function from inside its lambda, so the test also
    // asks that no step is left over.
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seenTitles().size(), refused ? 3 : 1);
    // This holds for refused rows as well, since they leave by the close box: othersOnly comes
    // back with names[0] empty and names[1] "Berta". Blanks survive too, as in " Anna ".
    QCOMPARE(names, utf8(typed));
}

// Shows its own dialog without FrageNamen, so that the same object can still be examined after
// each press.
void NamesDialogTest::refusedOkKeepsEverythingAndLetsTheUserGoOn() {
    const QStringList othersOnly{"", "Berta", "", "Dora"};
    TfrmNamen dialog;
    dialog.show();
    dialog.activateWindow(); // also where no window manager activates it
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    fill(&dialog, othersOnly);
    dialog.Edit4->setFocus();
    dialog.Edit4->setCursorPosition(2);

    ModalScript boxes;
    boxes.then([](QWidget* box) { quintolo::test::clickButton(box, "OK"); });
    QTest::keyClick(dialog.Edit4, Qt::Key_Return);
    QCOMPARE(boxes.pending(), 0);
    QVERIFY(dialog.isVisible());
    // Rejected is also the result a fresh QDialog starts with, so this shows that the refused OK
    // did not accept the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(texts(&dialog), (QStringList{"", "Berta", "", "Dora", "", "", "", ""}));

    // Now a name in the first field, and Enter closes the dialog.
    dialog.Edit1->setFocus();
    QTest::keyClicks(dialog.Edit1, "Anna");
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void NamesDialogTest::escapeDoesNothing() {
    ModalScript script;
    script.then([](QWidget* modal) {
        TfrmNamen* dialog = asNames(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->Edit1, "Anna");
        // A plain QDialog rejects itself on Escape. The key is tried on a field, on the dialog and
        // on the button, because each of them may take it or pass it on differently.
        QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->btnOK->setFocus();
        QTest::keyClick(dialog->btnOK, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("Anna"));
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    ModalGuard guard;
    const Names names = FrageNamen();
    QCOMPARE(script.pending(), 0);
    // One title means that neither Escape nor the final OK brought up an error box.
    QCOMPARE(script.seenTitles(), QStringList{"Namen der Spieler eingeben"});
    QCOMPARE(names[0], std::string("Anna"));
}

void NamesDialogTest::closeBoxHandsBackUnchecked_data() {
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<QStringList>("typed");
    // The first three rows leave field 1 empty, which OK would refuse; the last one would pass
    // there too.
    QTest::newRow("close(), first empty") << false << QStringList{"", "Berta", "", "Dora"};
    QTest::newRow("window close, first empty") << true << QStringList{"", "", "", "", "Emil"};
    QTest::newRow("window close, all empty") << true << QStringList{};
    QTest::newRow("close(), first filled") << false << QStringList{"Anna", "Berta"};
}

// The close box runs no check: no error box, and the texts come back as they stand.
void NamesDialogTest::closeBoxHandsBackUnchecked() {
    QFETCH(bool, throughWindow);
    QFETCH(QStringList, typed);
    ModalScript script;
    script.then([&](QWidget* modal) {
        TfrmNamen* dialog = asNames(modal);
        QVERIFY(dialog);
        fill(dialog, typed);
        if (throughWindow) {
            // windowHandle() is null until the native window exists; here the dialog is already on
            // show when the step runs.
            dialog->windowHandle()->close(); // as the window manager's close box does
        } else {
            dialog->close();
        }
    });
    ModalGuard guard;
    const Names names = FrageNamen();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seenTitles(), QStringList{"Namen der Spieler eingeben"});
    QCOMPARE(names, utf8(typed));
}

// Names are text of any length: no limit of the field, no slowdown, handed back whole.
void NamesDialogTest::longNames() {
    // A QLineEdit holds 32767 characters unless told otherwise, so 40000 come back whole only if
    // the dialog has raised that limit.
    const QString huge(40000, QChar(u'ß'));
    const QString tenThousand = QString(9999, QLatin1Char('x'));
    ModalScript script;
    script.then([&](QWidget* modal) {
        TfrmNamen* dialog = asNames(modal);
        QVERIFY(dialog);
        dialog->Edit1->setText(huge);
        dialog->Edit2->setFocus();
        dialog->Edit2->setText(tenThousand);
        QTest::keyClick(dialog->Edit2, Qt::Key_End);
        // The typed letter goes through the key handling of a field that is already long, and
        // brings its 9999 characters to 10000.
        QTest::keyClicks(dialog->Edit2, "y");
        QTest::keyClick(dialog->Edit2, Qt::Key_Return);
    });
    QElapsedTimer clock;
    clock.start();
    ModalGuard guard;
    const Names names = FrageNamen();
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(names[0], huge.toStdString());
    QCOMPARE(names[0].size(), std::size_t(80000)); // two UTF-8 bytes each
    QCOMPARE(names[1], (tenThousand + "y").toStdString());
}

void NamesDialogTest::releasedAfterUse() {
    QWidget owner;
    // The counts below rest on this start: one dialog while the step runs, none after either way
    // out.
    QCOMPARE(living<TfrmNamen>(), 0);
    for (bool byCloseBox : {false, true}) {
        ModalScript script;
        script.then([&](QWidget* modal) {
            QCOMPARE(living<TfrmNamen>(), 1);
            QCOMPARE(modal->parentWidget(), &owner);
            asNames(modal)->Edit1->setText("Anna");
            if (byCloseBox) {
                modal->close();
            } else {
                QTest::mouseClick(asNames(modal)->btnOK, Qt::LeftButton);
            }
        });
        ModalGuard guard;
        const Names names = FrageNamen(&owner);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(names[0], std::string("Anna"));
        QCOMPARE(living<TfrmNamen>(), 0);
        // The owner outlives the call. A dialog left for its parent to delete would still be found
        // here.
        QVERIFY(owner.findChildren<TfrmNamen*>().isEmpty());
    }
}

QTEST_MAIN(NamesDialogTest)
#include "tst_names_dialog.moc"
