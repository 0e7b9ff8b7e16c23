// The main window driven as a player drives it: real clicks and keys on the real widgets.

#include "support/fast_clock.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// "&Ja" where the box offers it, otherwise "OK".
void YesOrOk(QWidget* modal) {
    // The reply for boxes whose number depends on the dice, such as the question before a zero
    // score. Two tests hand it to script.otherwise rather than listing the boxes one by one. Where
    // a box has both captions, Ja wins, so a question is agreed to and the pick goes through.
    clickButton(modal, findButton(modal, QStringLiteral("&Ja")) ? QStringLiteral("&Ja")
                                                                : QStringLiteral("OK"));
}

// Column first, then row. Column 1 is the first player; row 0 holds the names, rows 1 to 13 the
// scores, and rows 14, 15 and 16 show Summe16, Bonus and Summe of the player's TWertung.
QString Cell(TfrmQuintolo& w, int col, int row) {
    return w.StringGrid1->Cells(col, row);
}

} // namespace

// Most tests build a window of their own through StartWindow, so none depends on what another left
// behind. The ModalScript is declared before the window in each of them: locals die in reverse
// order, so the script is still there while the window is destroyed. A slot ending in _data fills
// the table for the slot of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namesDialogComesBeforeTheWindow();
    void geometry_data();
    void geometry();
    void statusPanels();
    void wholeOnePlayerGame();
    void diceMarksAndColours();
    void noPickWhileTheDiceRoll();
    void accessKeysActOnTheShownButton();
    void accessKeyBurstsClickOnceEach_data();
    void accessKeyBurstsClickOnceEach();
    void errorEscapingAHandlerIsShownAndTheGameGoesOn();
    void closeQuery_data();
    void closeQuery();
    void f1OpensTheInstructions();
    void newGameMidRollRebuildsTheDice();
    void maximisingKeepsTheStatusBarAtTheBottom();
    void hundredNewGamesLeaveNothingBehind();
};

void MainWindowTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo")); // as main() sets it
    // Windows open and close one after another in this program. With Qt's default, closing the
    // last visible one would ask the application to quit, while later tests still need running
    // event loops.
    QApplication::setQuitOnLastWindowClosed(false);
}

// The names dialog runs inside the window's constructor, so its reply has to be queued before w is
// built. By the time the constructor returns, title and windowShown are filled in and the typed
// name is already in the grid and the status bar.
void MainWindowTest::namesDialogComesBeforeTheWindow() {
    ModalScript script;
    // Starts as true so that the test fails, rather than passes, if the reply never runs.
    bool windowShown = true;
    QString title;
    script.then([&](QWidget* dialog) {
        title = dialog->windowTitle();
        windowShown = false;
        // The constructor has not returned yet, so w cannot be used here. The window is looked for
        // among the application's top-level widgets instead.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<TfrmQuintolo*>(top) && top->isVisible()) {
                windowShown = true;
            }
        }
        TypeNames({QStringLiteral("Anna")})(dialog);
    });
    TfrmQuintolo w(nullptr, FastClock());
    QCOMPARE(title, QStringLiteral("Namen der Spieler eingeben"));
    QVERIFY(!windowShown);
    QCOMPARE(w.windowTitle(), QStringLiteral("Quintolo"));
    QCOMPARE(Cell(w, 1, 0), QStringLiteral("Anna"));
    QCOMPARE(w.Statuszeile->panelText(1), QStringLiteral("Spieler: Anna"));
}

void MainWindowTest::geometry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("rect");
    // The dice stand 104 pixels apart and are 66 wide, which leaves gaps of 38: die 1 starts at x
    // = 8, die 3 at 216, die 5 at 424.
    for (int i = 1; i <= 5; ++i) {
        QTest::addRow("die %d", i)
            << QStringLiteral("die%1").arg(i) << QRect(8 + (i - 1) * 104, 8, 66, 66);
    }
    // Both buttons have the same rectangle because they take turns: the roll button is visible
    // until the pick, the next-player button after it.
    QTest::newRow("roll button") << "btnWuerfeln" << QRect(228, 88, 49, 49);
    QTest::newRow("next button") << "btnNaechster" << QRect(228, 88, 49, 49);
    QTest::newRow("grid") << "StringGrid1" << QRect(8, 144, 507, 325);
    QTest::newRow("status bar") << "Statuszeile" << QRect(0, 472, 526, 19);
    QTest::newRow("client area") << "client" << QRect(0, 0, 526, 491);
}

void MainWindowTest::geometry() {
    QFETCH(QString, control);
    QFETCH(QRect, rect);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QWidget* widget = nullptr;
    // A die is reached through its row by number: "die3" loses its first three characters and 3
    // goes to Wuerfel. The other controls are found by object name, so those rows check the names
    // as well.
    if (control.startsWith(QStringLiteral("die"))) {
        widget = w->Wuerfelreihe->Wuerfel(control.mid(3).toInt());
    } else if (control == QStringLiteral("client")) {
        widget = w->clientArea();
    } else {
        widget = w->findChild<QWidget*>(control);
    }
    QVERIFY(widget);
    if (control == QStringLiteral("client")) {
        // The client area lies below the window's own menu bar.
        QVERIFY(!w->menuBar()->isNativeMenuBar());
        QCOMPARE(widget->size(), rect.size());
        QCOMPARE(widget->y(), w->menuBar()->height());
        QCOMPARE(w->size(), QSize(526, 491 + w->menuBar()->height()));
        QCOMPARE(w->pos(), QPoint(221, 145));
    } else {
        // geometry() is relative to the parent, so the expected rectangle means something only if
        // the control sits directly in the client area.
        QCOMPARE(widget->parentWidget(), w->clientArea());
        QCOMPARE(widget->geometry(), rect);
    }
}

void MainWindowTest::statusPanels() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    TStatusBar* bar = w->Statuszeile;
    QCOMPARE(bar->panelCount(), 3);
    QCOMPARE(bar->panel(0)->x(), 0);
    QCOMPARE(bar->panel(1)->x(), 60);
    QCOMPARE(bar->panel(2)->x(), 160);
    // QRect::right() is the last pixel inside, left + width - 1. For a bar 526 wide that is 525,
    // so the third panel runs from 160 to the very edge.
    QCOMPARE(bar->panel(2)->geometry().right(), 525);
    // The texts of a new game have no colon. The next-player button writes them with one, as in
    // "Runde: 2" and "Versuch: 1", and a roll writes "Versuch 2" without. The tests expect these
    // spellings exactly.
    QCOMPARE(bar->panelText(0), QStringLiteral("Runde 1"));
    QCOMPARE(bar->panelText(2), QStringLiteral("Versuch 1"));
}

// Round n rolls once more and then picks row n, so thirteen rounds fill rows 1 to 13 with no row
// picked twice. Each round checks that the two buttons change places, and the end checks the sums
// against the rows.
void MainWindowTest::wholeOnePlayerGame() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    script.otherwise(YesOrOk);
    for (int round = 1; round <= 13; ++round) {
        QVERIFY(WaitForRest(*w));
        QVERIFY(w->btnWuerfeln->isVisible());
        QVERIFY(w->btnWuerfeln->isEnabled());
        QVERIFY(!w->btnNaechster->isVisible());
        // Keep all but the first die, roll it again.
        QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
        QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
        // Read straight after the click, while the die still rolls: the attempt is counted when
        // the roll starts, not when it stops.
        QCOMPARE(w->Statuszeile->panelText(2), QStringLiteral("Versuch 2"));
        QVERIFY(WaitForRest(*w));
        ClickCell(*w, 1, round);
        // The pick may first put up a question about a zero score, so the button is waited for
        // with events running instead of being checked at once.
        QTRY_VERIFY(w->btnNaechster->isVisible());
        QVERIFY(!w->btnWuerfeln->isVisible());
        QVERIFY(!Cell(*w, 1, round).isEmpty());
        // The total in row 16 has to follow after each pick, not just at the end of the game.
        QCOMPARE(Cell(*w, 1, 16), QString::number(w->Spiel.Wertung[1].Summe));
        if (round < 13) {
            QVERIFY(w->btnNaechster->isEnabled());
            QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
            QCOMPARE(w->Statuszeile->panelText(0), QStringLiteral("Runde: %1").arg(round + 1));
            QCOMPARE(w->Statuszeile->panelText(2), QStringLiteral("Versuch: 1"));
        }
    }
    // The end: the next-player button shown disabled, the sheet full and summed.
    QVERIFY(w->btnNaechster->isVisible());
    QVERIFY(!w->btnNaechster->isEnabled());
    const TWertung& spalte = w->Spiel.Wertung[1];
    int rows = 0;
    for (int r = 1; r <= 13; ++r) {
        // A row given up for nothing holds 0, so a filled row is one that is zero or more.
        QVERIFY(spalte.Zeilen[r] >= 0);
        rows += spalte.Zeilen[r];
    }
    // Summe is the thirteen rows plus the bonus. Summe16 is not added, as it is itself a sum of
    // rows and would count them twice.
    QCOMPARE(spalte.Summe, rows + spalte.Bonus);
    QCOMPARE(Cell(*w, 1, 14), QString::number(spalte.Summe16));
    QCOMPARE(Cell(*w, 1, 15), QString::number(spalte.Bonus));
    // Picks after the last one change nothing.
    ClickCell(*w, 1, 3);
    QCOMPARE(w->Spiel.Wertung[1].Summe, spalte.Summe);
    QCOMPARE(script.pending(), 0);
}

// A click toggles the mark, which shows in two places that must agree: Tag goes from 0 to 1 and
// the colour from the button face to red. A second click takes both back.
void MainWindowTest::diceMarksAndColours() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    TRxDice* die = w->Wuerfelreihe->Wuerfel(3);
    QCOMPARE(die->Tag(), 0);
    QCOMPARE(die->Color(), clBtnFace());
    QTest::mouseClick(die, Qt::LeftButton);
    QCOMPARE(die->Tag(), 1);
    QCOMPARE(die->Color(), QColor(255, 0, 0));
    QTest::mouseClick(die, Qt::LeftButton);
    QCOMPARE(die->Tag(), 0);
    QCOMPARE(die->Color(), clBtnFace());
    // A marked die rolls; its stop copies all five faces and clears every mark.
    QTest::mouseClick(die, Qt::LeftButton);
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(die->rolling());
    // Die 1 was never marked, so it keeps its face while die 3 rolls.
    QVERIFY(!w->Wuerfelreihe->Wuerfel(1)->rolling());
    QVERIFY(WaitForRest(*w));
    QCOMPARE(die->Tag(), 0);
    QCOMPARE(die->Color(), clBtnFace());
    for (int i = 1; i <= 5; ++i) {
        // Wurf counts from 0 and the dice from 1, so die 1 belongs to Wurf[0]. The cast gives
        // QCOMPARE two operands of the same type.
        QCOMPARE(int(w->Spiel.Wurf[i - 1]), w->Wuerfelreihe->Wuerfel(i)->Value());
    }
}

void MainWindowTest::noPickWhileTheDiceRoll() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(2), Qt::LeftButton);
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(w->Wuerfelreihe->Rollt());
    ClickCell(*w, 1, 13);
    QVERIFY(Cell(*w, 1, 13).isEmpty());
    // The refused pick must not end the turn. This is attempt 2 of 3, so the roll button stays
    // enabled.
    QVERIFY(w->btnWuerfeln->isEnabled());
    QVERIFY(WaitForRest(*w));
    // The same cell again, now with the dice at rest. That it fills shows the rolling alone held
    // the first pick back. No reply for a box is queued here, so the pick has to go through
    // without a question.
    ClickCell(*w, 1, 13);
    QVERIFY(!Cell(*w, 1, 13).isEmpty());
}

void MainWindowTest::accessKeysActOnTheShownButton() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    // The keys go to the grid and not to a button, as they do for a player who has just picked a
    // row.
    w->StringGrid1->setFocus();
    QTest::keyClick(w->StringGrid1, Qt::Key_N); // the next-player button is hidden
    QCOMPARE(w->Spiel.Versuch, 1);
    // No die is marked, yet the roll still counts as an attempt: Versuch goes from 1 to 2.
    QTest::keyClick(w->StringGrid1, Qt::Key_W);
    QCOMPARE(w->Spiel.Versuch, 2);
    QCOMPARE(w->Statuszeile->panelText(2), QStringLiteral("Versuch 2"));
    QTest::keyClick(w->StringGrid1, Qt::Key_W, Qt::AltModifier); // the access key clicks at once
    QCOMPARE(w->Spiel.Versuch, 3);
    QVERIFY(!w->btnWuerfeln->isEnabled());
    QTest::keyClick(w->StringGrid1, Qt::Key_W); // disabled now
    QCOMPARE(w->Spiel.Versuch, 3);
    QVERIFY(WaitForRest(*w));
    ClickCell(*w, 1, 13);
    QTRY_VERIFY(w->btnNaechster->isVisible());
    QTest::keyClick(w->StringGrid1, Qt::Key_N);
    QCOMPARE(w->Statuszeile->panelText(0), QStringLiteral("Runde: 2"));
}

// In the rows of this table the last key meets a button or dice changed by the key before it, and
// must do nothing. With "Aa" and two players, Alt+n passes the turn from Anna to Bernd and hides
// the next-player button, so the n that follows finds nothing to click and the turn stays with
// Bernd.
void MainWindowTest::accessKeyBurstsClickOnceEach_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("turns");   // whole turns played before the keys
    QTest::addColumn<int>("rolls");   // rolls by the button in the turn of the keys
    QTest::addColumn<bool>("picked"); // the turn's pick is made before the keys
    QTest::addColumn<bool>("marked"); // die 1 is marked for the roll of the keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("status"); // the three panels after the keys
    QTest::addColumn<bool>("nextShown"); // the next-player button after the keys

    // Keys: A = Alt+n, a = n, B = Alt+W, b = W, d = Down (a pick by the keyboard).
    QTest::newRow("Alt+n then n, one player") << 1 << 0 << 0 << true << false << "Aa"
                                              << "Runde: 2|Spieler: Anna|Versuch: 1" << false;
    QTest::newRow("Alt+n then n, two players") << 2 << 0 << 0 << true << false << "Aa"
                                               << "Runde: 1|Spieler: Bernd|Versuch: 1" << false;
    QTest::newRow("Alt+n twice") << 2 << 0 << 0 << true << false << "AA"
                                 << "Runde: 1|Spieler: Bernd|Versuch: 1" << false;
    // Eleven turns fill rows 1 to 11, the pick takes row 12 and Alt+n leads into round 13. A
    // second click getting through would run past the last round.
    QTest::newRow("Alt+n then n into round 13") << 1 << 11 << 0 << true << false << "Aa"
                                                << "Runde: 13|Spieler: Anna|Versuch: 1" << false;
    // One roll beforehand makes it attempt 2. Alt+W starts attempt 3 and disables the button, so
    // the W after it is lost.
    QTest::newRow("Alt+W then W at roll 2") << 1 << 0 << 1 << false << true << "Bb"
                                            << "Runde 1|Spieler: Anna|Versuch 3" << false;
    QTest::newRow("Alt+W three times") << 1 << 0 << 0 << false << true << "BBB"
                                       << "Runde 1|Spieler: Anna|Versuch 3" << false;
    // The roll comes first; the pick then meets rolling dice and counts for nothing.
    QTest::newRow("Alt+W then a pick") << 1 << 0 << 0 << false << true << "Bd"
                                       << "Runde 1|Spieler: Anna|Versuch 2" << false;
}

// Plays up to the wanted point, counts the filled cells, sends the keys in one burst and then
// compares the status bar, the buttons and the count. Order matters: the marks and the pick come
// after the last wait, because dice coming to rest clear the marks.
void MainWindowTest::accessKeyBurstsClickOnceEach() {
    QFETCH(int, players);
    QFETCH(int, turns);
    QFETCH(int, rolls);
    QFETCH(bool, picked);
    QFETCH(bool, marked);
    QFETCH(QString, keys);
    QFETCH(QString, status);
    QFETCH(bool, nextShown);

    ModalScript script;
    script.otherwise(YesOrOk); // a zero score is confirmed
    auto w = StartWindow(
        script, QStringList{QStringLiteral("Anna"), QStringLiteral("Bernd")}.mid(0, players));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    TStringGrid* grid = w->StringGrid1;
    grid->setFocus();
    // Turn 0 picks row 1 and turn 10 row 11; the modulo keeps the row within 1 to 12. The column
    // is fixed at 1, so turns played beforehand fit one-player rows only, as in the table.
    for (int turn = 0; turn < turns; ++turn) {
        QVERIFY(WaitForRest(*w));
        ClickCell(*w, 1, turn % 12 + 1);
        QTRY_VERIFY(w->btnNaechster->isVisible());
        QTest::keyClick(grid, Qt::Key_N);
    }
    QVERIFY(WaitForRest(*w));
    for (int i = 0; i < rolls; ++i) {
        QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
        QTest::keyClick(grid, Qt::Key_W);
        QVERIFY(WaitForRest(*w));
    }
    if (marked) {
        QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
    }
    if (picked) {
        ClickCell(*w, 1, turns % 12 + 1);
        QTRY_VERIFY(w->btnNaechster->isVisible());
    }
    // Counts score cells of all players in rows 1 to 13. Names and sums are left out, since they
    // change without a pick. The first count is taken after the prepared pick, so a difference can
    // only come from the keys.
    const auto filled = [&] {
        int n = 0;
        for (int p = 1; p <= players; ++p) {
            for (int z = 1; z <= 13; ++z) {
                n += Cell(*w, p, z).isEmpty() ? 0 : 1;
            }
        }
        return n;
    };
    const int filledBefore = filled();
    // Access keys act in the active window; a box that answered the pick may have left
    // none active (the desktop tests check who gives the activation back).
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    grid->setFocus();

    // The keys come as fast as a hand can press them, with no event processed in between.
    for (const QChar k : keys) {
        const QChar lower = k.toLower();
        // The letter picks the key and its case the modifier: 'B' becomes Alt+W, 'b' plain W.
        // Whatever is neither a nor b becomes Down.
        const Qt::Key key = lower == 'a' ? Qt::Key_N : lower == 'b' ? Qt::Key_W : Qt::Key_Down;
        QTest::keyClick(grid, key, k.isUpper() ? Qt::AltModifier : Qt::NoModifier);
    }
    // Longer than a delayed click would take.
    QTest::qWait(300);

    QCOMPARE(QStringList({w->Statuszeile->panelText(0), w->Statuszeile->panelText(1),
                          w->Statuszeile->panelText(2)})
                 .join('|'),
             status);
    QCOMPARE(w->btnNaechster->isVisible(), nextShown);
    QCOMPARE(filled(), filledBefore); // no key scored a row
    QVERIFY(w->btnWuerfeln->isVisible());
    QCOMPARE(w->btnWuerfeln->isEnabled(), w->Spiel.Versuch < 3);
}

void MainWindowTest::errorEscapingAHandlerIsShownAndTheGameGoesOn() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    // An extra five of a kind: row 12 holds 50 and the roll is five fours.
    TWertung& spalte = w->Spiel.Wertung[1];
    // The game and the grid are set separately, since writing to Spiel does not redraw a cell. The
    // dice must be at rest by now, or their stop would overwrite Wurf.
    spalte.Zeilen[12] = 50;
    spalte.Summe = 50;
    w->StringGrid1->setCells(1, 12, QStringLiteral("50"));
    w->Spiel.Wurf = {4, 4, 4, 4, 4};
    // A copy, while spalte refers to the live game. Comparing the two later shows that the failed
    // handler left rows and total as they were.
    const TWertung before = spalte;

    QString errorTitle, errorText;
    // Two boxes in a fixed order: Return answers the first with its default button, then the error
    // box is read before OK closes it.
    script.then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); })
        .then([&](QWidget* box) {
            errorTitle = box->windowTitle();
            errorText = messageText(box);
            clickButton(box, QStringLiteral("OK"));
        });
    ClickCell(*w, 1, 12);
    QTRY_COMPARE(script.pending(), 0);
    // The first title seen belongs to the names dialog of StartWindow, so it is skipped.
    QCOMPARE(script.seenTitles().mid(1),
             QStringList({QStringLiteral("Spalte streichen"), QStringLiteral("Quintolo")}));
    QCOMPARE(errorTitle, QStringLiteral("Quintolo"));
    QCOMPARE(errorText, QStringLiteral("'  ' ist kein gültiger Integerwert."));
    QCOMPARE(spalte.Zeilen, before.Zeilen);
    QCOMPARE(spalte.Summe, before.Summe);
    QVERIFY(Cell(*w, 1, 16).isEmpty());
    QVERIFY(w->btnWuerfeln->isVisible());
    // Neither button can be used now, so another pick is the only way on in this turn.
    QVERIFY(!w->btnWuerfeln->isEnabled());
    QVERIFY(!w->btnNaechster->isVisible());

    // The turn goes on: the player picks again.
    w->Spiel.Wurf = {1, 1, 2, 3, 4};
    ClickCell(*w, 1, 1);
    QTRY_VERIFY(w->btnNaechster->isVisible());
    // Row 1 adds up the ones: the roll 1, 1, 2, 3, 4 scores 2.
    QCOMPARE(Cell(*w, 1, 1), QStringLiteral("2"));
}

void MainWindowTest::closeQuery_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("close box, OK") << false << "OK" << true;
    QTest::newRow("close box, Abbrechen") << false << "Abbrechen" << false;
    QTest::newRow("Beenden, OK") << true << "OK" << true;
    QTest::newRow("Beenden, Abbrechen") << true << "Abbrechen" << false;
    QTest::newRow("close box, Escape") << false << "Escape" << false;
}

// Closing by the window and by the menu must ask the same question. The reply is queued before
// either is set off, and the attempt panel is remembered to show that asking leaves the game
// alone.
void MainWindowTest::closeQuery() {
    QFETCH(bool, byMenu);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    const QString status = w->Statuszeile->panelText(2);
    QString title, text;
    script.then([&](QWidget* box) {
        title = box->windowTitle();
        text = messageText(box);
        if (answer == QStringLiteral("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            clickButton(box, answer);
        }
    });
    if (byMenu) {
        w->mnuBeenden->trigger();
    } else {
        w->close();
    }
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(title, QStringLiteral("Bestätigen"));
    QCOMPARE(text, QStringLiteral("Wollen Sie das Spiel wirklich beenden?"));
    QCOMPARE(w->isVisible(), !closed);
    QCOMPARE(w->Statuszeile->panelText(2), status);
}

void MainWindowTest::f1OpensTheInstructions() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QString title;
    script.then([&](QWidget* window) {
        title = window->windowTitle();
        clickButton(window, QStringLiteral("OK"));
    });
    w->StringGrid1->setFocus();
    QTest::keyClick(w->StringGrid1, Qt::Key_F1);
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(title, QStringLiteral("Quintolo - Spielanleitung"));
}

// Starts a new game while die 1 still rolls. The old dice have to go at once, since a late stop
// from one of them would report into the new game.
void MainWindowTest::newGameMidRollRebuildsTheDice() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    const TWurf wurf = w->Spiel.Wurf;
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, so it can tell whether the old die is
    // gone without touching it.
    QPointer<TRxDice> old = w->Wuerfelreihe->Wuerfel(1);
    QVERIFY(old->rolling());
    script.then(TypeNames({QStringLiteral("Bea"), QStringLiteral("Carl")}));
    w->mnuNeu->trigger();
    QVERIFY(old.isNull());
    QCOMPARE(Cell(*w, 1, 0), QStringLiteral("Bea"));
    QCOMPARE(w->Spiel.Spielerzahl, 2);
    // A new game rolls all five dice without any mark.
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(w->Wuerfelreihe->Wuerfel(i)->rolling());
    }
    // Wurf still holds the throw of the old game, because the faces are copied only when the dice
    // stop.
    QCOMPARE(w->Spiel.Wurf, wurf);
    QVERIFY(WaitForRest(*w));
    QCOMPARE(w->Statuszeile->panelText(0), QStringLiteral("Runde 1"));
}

void MainWindowTest::maximisingKeepsTheStatusBarAtTheBottom() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    w->showMaximized();
    // The window system resizes in its own time, so the new size is waited for before the
    // positions are read.
    QTRY_VERIFY(w->clientArea()->height() > 491);
    // bottom() is the last row inside the bar, hence the 1 taken from the height. The bar follows
    // the edge and the width, while the grid keeps its place and size.
    QCOMPARE(w->Statuszeile->geometry().bottom(), w->clientArea()->height() - 1);
    QCOMPARE(w->Statuszeile->width(), w->clientArea()->width());
    QCOMPARE(w->StringGrid1->geometry(), QRect(8, 144, 507, 325));
    w->showNormal();
    QTRY_COMPARE(w->clientArea()->size(), QSize(526, 491));
    QCOMPARE(w->Statuszeile->geometry(), QRect(0, 472, 526, 19));
}

void MainWindowTest::hundredNewGamesLeaveNothingBehind() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    for (int game = 0; game < 100; ++game) {
        // Every other game starts while the dice of the last one still roll.
        if (game % 2 == 0) {
            QVERIFY(WaitForRest(*w));
        }
        // Each new game asks for names, so each round queues one reply and checks that it was
        // used.
        script.then(TypeNames({QStringLiteral("Anna"), QStringLiteral("Bert")}));
        w->mnuNeu->trigger();
        QCOMPARE(script.pending(), 0);
    }
    QVERIFY(WaitForRest(*w));
    // Objects given to deleteLater live until their delete event is handled. Sending these events
    // now keeps such leftovers out of the counts below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One row of dice and no dialog are left; the sanitizer build checks the heap as well.
    QCOMPARE(w->clientArea()->findChildren<TRxDice*>().size(), 5);
    int dialogs = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Message boxes are QDialogs too, so a leftover one is counted with the rest.
        dialogs += qobject_cast<QDialog*>(top) != nullptr;
    }
    QCOMPARE(dialogs, 0);
    QCOMPARE(w->Spiel.Spielerzahl, 2);
}

// Supplies main() with a QApplication and runs the slots in order. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
