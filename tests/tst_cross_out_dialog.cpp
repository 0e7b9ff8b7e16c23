#include "controls/bit_button.h"
#include "controls/digit_field.h"
#include "dialogs/cross_out_dialog.h"
#include "dialogs/secondary_window_place.h"
#include "game/scoring.h"
#include "input/guarded.h"

#include "support/shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

using namespace quintolo;
using quintolo::test::living;
using quintolo::test::ModalScript;

namespace {

// Null if the modal window is of another class, which the callers can use to detect a wrong
// window.
TfrmStreichen* asCrossOut(QWidget* modal) {
    return qobject_cast<TfrmStreichen*>(modal);
}

// Looks up the focus widget again for each digit, so the keys follow the focus as a user's would.
// An empty string sends nothing.
void type(TfrmStreichen* dialog, const QString& digits) {
    for (QChar c : digits) {
        QTest::keyClick(dialog->focusWidget(), c.toLatin1());
    }
}

void closeBox(QWidget* window) {
    // Sent to the QWindow, not the widget, so it takes the path of a close request from outside.
    // The window must have been shown, since windowHandle() is null before the native window
    // exists.
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// A shown, active dialog.
struct Shown {
    Shown() {
        dialog.show();
        dialog.activateWindow();
    }
    // Returns the result instead of asserting it, so that the QVERIFY in the test function ends
    // that test. Keys and focus checks have to wait for the activation.
    bool ready() { return QTest::qWaitForWindowActive(&dialog); }
    TfrmStreichen dialog;
};

} // namespace

class CrossOutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void tabOrder();
    void scrollsInsteadOfMovingTheControls();

    void frageSpalteHandsBackTheText_data();
    void frageSpalteHandsBackTheText();
    void everyQuestionIsANewDialog();
    void anEntryWithoutDigitsEndsInTheErrorBox();
    void aScreenReaderReadsTheField();
    void aScreenReaderHearsWhyItCameAndOnceItIsActive();
};

void CrossOutDialogTest::initTestCase() {
    // The error box test below expects this name as the window title.
    QApplication::setApplicationName("Quintolo");
}

void CrossOutDialogTest::tabOrder() {
    Shown s;
    QVERIFY(s.ready());
    TfrmStreichen& d = s.dialog;
    // The field has the focus from the start. There are only two stops, so Tab on BitBtn1 wraps
    // round to the field, and Shift+Tab on the field wraps back.
    QCOMPARE(d.focusWidget(), d.meSpalte);
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    QCOMPARE(d.focusWidget(), d.BitBtn1);
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    QCOMPARE(d.focusWidget(), d.meSpalte);
    QTest::keyClick(d.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(d.focusWidget(), d.BitBtn1);
}

void CrossOutDialogTest::scrollsInsteadOfMovingTheControls() {
    Shown s;
    QVERIFY(s.ready());
    TfrmStreichen& d = s.dialog;
    QVERIFY(!d.ScrollBox->horizontalScrollBar()->isVisible());
    QVERIFY(!d.ScrollBox->verticalScrollBar()->isVisible());

    // Smaller than the 188 x 89 content in both directions, so both bars are needed. The controls
    // keep their places within the content, which is only scrolled.
    d.resize(100, 50);
    // The bars follow the resize through later events, so the first check polls; after it the
    // other bar can be read directly.
    QTRY_VERIFY(d.ScrollBox->horizontalScrollBar()->isVisible());
    QVERIFY(d.ScrollBox->verticalScrollBar()->isVisible());
    QCOMPARE(d.BitBtn1->geometry(), QRect(56, 48, 75, 25));
    QCOMPARE(d.meSpalte->geometry(), QRect(144, 8, 33, 21));
    QCOMPARE(d.Client->size(), QSize(188, 89));

    d.resize(400, 300);
    QTRY_VERIFY(!d.ScrollBox->horizontalScrollBar()->isVisible());
    QVERIFY(!d.ScrollBox->verticalScrollBar()->isVisible());
    // Measured from the dialog's corner this time: the larger window must neither centre the
    // content nor leave it scrolled.
    QCOMPARE(d.BitBtn1->mapTo(&d, QPoint(0, 0)), QPoint(56, 48));
    QCOMPARE(d.BitBtn1->size(), QSize(75, 25));
}

void CrossOutDialogTest::frageSpalteHandsBackTheText_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("close"); // Enter, OK, Space or CloseBox
    QTest::addColumn<QString>("text");
    // The number LiesZeile must read from the text, or -1 where it must throw.
    QTest::addColumn<int>("row");

    // One digit leaves the second place blank, so the text is "5 " and not "5".
    QTest::newRow("5, Enter") << "5"
                              << "Enter"
                              << "5 " << 5;
    QTest::newRow("1 3, OK") << "13"
                             << "OK"
                             << "13" << 13;
    QTest::newRow("0 5, close box") << "05"
                                    << "CloseBox"
                                    << "05" << 5;
    QTest::newRow("0 0, Tab and Space") << "00"
                                        << "Space"
                                        << "00" << 0;
    QTest::newRow("1 2, close box") << "12"
                                    << "CloseBox"
                                    << "12" << 12;
    // With nothing typed both places come back as blanks, which are no number.
    QTest::newRow("nothing, close box") << ""
                                        << "CloseBox"
                                        << "  " << -1;
}

void CrossOutDialogTest::frageSpalteHandsBackTheText() {
    QFETCH(QString, digits);
    QFETCH(QString, close);
    QFETCH(QString, text);
    QFETCH(int, row);

    ModalScript script;
    script.then([&](QWidget* modal) {
        TfrmStreichen* d = asCrossOut(modal);
        QVERIFY(d);
        type(d, digits);
        if (close == "Enter") {
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        } else if (close == "OK") {
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        } else if (close == "Space") {
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(d->focusWidget(), Qt::Key_Space);
        } else {
            closeBox(d);
        }
    });
    // Blocks until the queued answer has closed the dialog, so the checks on the result stand
    // after it.
    const std::string handed = FrageSpalte();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(QString::fromStdString(handed), text);
    QCOMPARE(living<TfrmStreichen>(), 0);
    if (row >= 0) {
        // Neither a trailing blank nor a leading zero changes the number: "5 " and "05" both read
        // as 5.
        QCOMPARE(int(LiesZeile(handed)), row);
    } else {
        QVERIFY_THROWS_EXCEPTION(KeinIntegerwert, LiesZeile(handed));
    }
}

void CrossOutDialogTest::everyQuestionIsANewDialog() {
    QPointer<TfrmStreichen> first;
    bool secondFresh = false;
    ModalScript script;
    script
        .then([&](QWidget* modal) {
            first = asCrossOut(modal);
            type(first, "7");
            QTest::keyClick(first->focusWidget(), Qt::Key_Return);
        })
        .then([&](QWidget* modal) {
            TfrmStreichen* d = asCrossOut(modal);
            secondFresh = d && d->meSpalte->EditText() == "__" && !d->meSpalte->Modified() &&
                          d->meSpalte->SelLength() == 2 && d->focusWidget() == d->meSpalte &&
                          d->pos() == SecondaryWindowPosition;
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
    QCOMPARE(FrageSpalte(), std::string("7 "));
    QVERIFY(first.isNull()); // released
    QCOMPARE(FrageSpalte(), std::string("  "));
    QVERIFY(secondFresh);
    QCOMPARE(script.seenTitles(), (QStringList{"Spalte streichen", "Spalte streichen"}));
    QCOMPARE(living<TfrmStreichen>(), 0);
}

void CrossOutDialogTest::anEntryWithoutDigitsEndsInTheErrorBox() {
    // As the main window runs a pick: the reading fails, the error box shows the failure.
    QString message;
    ModalScript script;
    // Two windows open in turn: Enter leaves the empty dialog, then the error box is read and
    // closed with OK.
    script.then([](QWidget* modal) { QTest::keyClick(modal->focusWidget(), Qt::Key_Return); })
        .then([&](QWidget* modal) {
            message = modal->windowTitle() + "|" + quintolo::test::messageText(modal);
            quintolo::test::clickButton(modal, "OK");
        });
    bool readARow = false;
    // The exception from LiesZeile skips the assignment, so readARow stays false. guarded has to
    // catch it, or the checks below are never reached.
    guarded([&] {
        LiesZeile(FrageSpalte());
        readARow = true;
    });
    QCOMPARE(script.pending(), 0);
    QVERIFY(!readARow);
    // The quoted text is the two blanks exactly as FrageSpalte handed them over.
    QCOMPARE(message, QStringLiteral("Quintolo|'  ' ist kein gültiger Integerwert."));
    QCOMPARE(living<TfrmStreichen>(), 0);
}

void CrossOutDialogTest::aScreenReaderReadsTheField() {
    Shown s;
    QVERIFY(s.ready());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(s.dialog.meSpalte);
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Welchen Spalte Streichen?"));
    QVERIFY(field->state().editable);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("__"));
    QVERIFY(field->text(QAccessible::Description).isEmpty());
    QTest::keyClick(s.dialog.meSpalte, Qt::Key_5);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("5_"));
}

// The owner's description is the field's, for a screen reader alone; what is said once the
// dialog is active is said once, with the focus in the field, and not again when the dialog
// comes back to the front.
void CrossOutDialogTest::aScreenReaderHearsWhyItCameAndOnceItIsActive() {
    const QString why = QStringLiteral("Zweiter Quintolo: 100 Punkte. Welche Zeile streichen? "
                                       "Offen: 1 Einer, 3 Dreier, 13 Chance");
    int told = 0;
    bool toldInTheActiveField = false;
    QString description, label, shown;
    ModalScript script;
    script.then([&](QWidget* modal) {
        TfrmStreichen* d = asCrossOut(modal);
        QVERIFY(d);
        d->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return told > 0; }));
        description =
            QAccessible::queryAccessibleInterface(d->meSpalte)->text(QAccessible::Description);
        label = d->Label1->text();
        shown = d->meSpalte->EditText();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::qWait(50);
        type(d, "3");
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    CrossOutSpeech speech{why, [&] {
                              ++told;
                              auto* d = asCrossOut(QApplication::activeModalWidget());
                              toldInTheActiveField =
                                  d && d->isActiveWindow() && d->meSpalte->hasFocus();
                          }};
    QCOMPARE(FrageSpalte(nullptr, {}, speech), std::string("3 "));
    QCOMPARE(script.pending(), 0);
    QCOMPARE(told, 1);
    QVERIFY(toldInTheActiveField);
    QCOMPARE(description, why);
    QCOMPARE(label, QStringLiteral("Welchen Spalte Streichen?"));
    QCOMPARE(shown, QStringLiteral("__"));
    QCOMPARE(living<TfrmStreichen>(), 0);
}

QTEST_MAIN(CrossOutDialogTest)
#include "tst_cross_out_dialog.moc"
