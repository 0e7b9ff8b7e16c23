// What the main window tells a screen reader by itself, through its status bar's messages, and
// the keys 1 to 5 that click the dice: a game played as a blind player plays it.

#include "game/row_rules.h"
#include "game/saved_game.h"
#include "support/heard_messages.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// The faces of the dice, as the dice show them.
QString Faces(TfrmQuintolo& w) {
    QStringList faces;
    for (int i = 1; i <= 5; ++i) {
        faces << QString::number(w.Wuerfelreihe->Wuerfel(i)->Value());
    }
    return faces.join(QStringLiteral(", "));
}

// A roll as it is heard once its dice have stopped: its number, the faces, and that the stop
// cleared every mark.
QString Roll(TfrmQuintolo& w) {
    return QStringLiteral("Wurf %1 von 3: ").arg(w.Spiel.Versuch) + Faces(w) +
           QStringLiteral(", alle nicht rot");
}

bool Red(TRxDice* die) {
    return die->Color() == QColor(255, 0, 0);
}

// What the dice keys' texts look like, whatever the faces: the ones said on keys A and S.
bool IsDiceText(const QString& m) {
    return m.contains(QLatin1String("; kein Würfel rot")) ||
           m.contains(QLatin1String("; rot: Würfel")) || m.contains(QLatin1String("rollen"));
}

// Anna's sheet holds every row but "Einer", "Dreier", "Full House" and "Chance"; her roll is
// three threes and two fives.
void FillAllBut4(TfrmQuintolo& w) {
    TWertung& anna = w.Spiel.Wertung[1];
    for (int row = 1; row <= 13; ++row) {
        if (row != 1 && row != 3 && row != 9 && row != 13) {
            anna.Zeilen[static_cast<std::size_t>(row)] = 0;
            w.StringGrid1->setCells(1, row, QStringLiteral("---"));
        }
    }
    w.Spiel.Wurf = {3, 3, 3, 5, 5};
    w.StringGrid1->accessibleCellTextsChanged();
}

// Where the focus stands for a key said to work anywhere in the main window: the grid, the
// roll button, a die or the window itself.
QWidget* FocusPlace(TfrmQuintolo& w, const QString& focus) {
    return focus == "grid"     ? static_cast<QWidget*>(w.StringGrid1)
           : focus == "button" ? static_cast<QWidget*>(w.btnWuerfeln)
           : focus == "die"    ? static_cast<QWidget*>(w.Wuerfelreihe->Wuerfel(2))
                               : static_cast<QWidget*>(&w);
}

} // namespace

class SpokenGameTest : public QObject {
    Q_OBJECT
private slots:
    void theGridIsNamed();
    void aTurnFromStartToEnd();
    void turnsAreHeard_data();
    void turnsAreHeard();
    void picksAreHeardForThePlayerWhoseTurnItIs_data();
    void picksAreHeardForThePlayerWhoseTurnItIs();
    void keysClickTheDice_data();
    void keysClickTheDice();
    void keysRestWhileADialogIsOpen();
    void diceAndStateOnTheirKeys_data();
    void diceAndStateOnTheirKeys();
    void aResumedGameIsHeardWhole();
    void openRowsOfferNoPointsWhileTheDiceRoll();
    void aPickThatEarnsTheBonusNamesIt();
    void theWindowTellsEveryKeyOfItsOwn();
    void openRowsOnKeyO_data();
    void openRowsOnKeyO();
    void altShiftStepsToThePlayersOpenRows();
    void otherPlayersOnAltLeftRight_data();
    void otherPlayersOnAltLeftRight();
};

void SpokenGameTest::theGridIsNamed() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QCOMPARE(w->StringGrid1->accessibleName(), QStringLiteral("Punktetabelle"));
}

// Every roll is heard once, when its last die stops, the first of each turn included; what
// marks a die is heard at once.
void SpokenGameTest::aTurnFromStartToEnd() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bernd")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    // The window was built, and its first roll started, before anyone could listen: what the
    // bar still holds.
    QCOMPARE(w->Statuszeile->announcements(),
             (QStringList{"Runde 1, Spieler: Anna; Tabelle: Einer", Roll(*w)}));
    Heard heard(*w);

    TRxDice* die = w->Wuerfelreihe->Wuerfel(2);
    const QString face = QString::number(die->Value());
    QTest::mouseClick(die, Qt::LeftButton);
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(4), Qt::LeftButton);
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(4), Qt::LeftButton);
    const QString four = QString::number(w->Wuerfelreihe->Wuerfel(4)->Value());
    QCOMPARE(heard.take(),
             (QStringList{"Würfel 2: " + face + ", rot", "Würfel 4: " + four + ", rot",
                          "Würfel 4: " + four + ", nicht rot"}));

    // One die rolls: heard once it stops.
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(WaitForRest(*w));
    QCOMPARE(heard.take(), QStringList{Roll(*w)});

    // Three dice roll: they stop one by one, the roll is heard once, after the last. The
    // third roll disables the roll button, whose focus goes on to the grid: heard too.
    for (int i : {1, 3, 5}) {
        QTest::mouseClick(w->Wuerfelreihe->Wuerfel(i), Qt::LeftButton);
    }
    heard.take();
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(WaitForRest(*w));
    // From Qt 6.8 on, the grid's name comes first: the screen reader there does not say it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString cameIn = QStringLiteral("Punktetabelle: ");
#else
    const QString cameIn;
#endif
    QCOMPARE(heard.take(), (QStringList{cameIn + "Einer, Anna", Roll(*w)}));

    // The pick, the next turn and its first roll.
    ClickCell(*w, 1, 13);
    QTRY_VERIFY(w->btnNaechster->isVisible());
    int sum = 0;
    for (int i = 1; i <= 5; ++i) {
        sum += w->Wuerfelreihe->Wuerfel(i)->Value();
    }
    QCOMPARE(heard.take(), QStringList{QStringLiteral("Chance, Anna: %1, Summe %1").arg(sum)});
    // The next-player button hides itself, and its focus goes on to the grid: heard too.
    QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
    QVERIFY(WaitForRest(*w));
    QCOMPARE(heard.take(),
             (QStringList{"Runde: 1, Spieler: Bernd; Tabelle: Chance",
                          cameIn + QStringLiteral("Chance, Anna: %1").arg(sum), Roll(*w)}));
}

void SpokenGameTest::turnsAreHeard_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("turns"); // turns ended by a pick of "Chance".. and "nächster"
    QTest::addColumn<QStringList>("heard");
    // Each turn also says where the grid's current cell stands, the row the player's first
    // key in the grid starts from: here the row picked last.
    QTest::newRow("two players, the second's turn")
        << QStringList{"Anna", "Bernd"} << 1
        << QStringList{"Runde: 1, Spieler: Bernd; Tabelle: Chance"};
    QTest::newRow("two players, round 2")
        << QStringList{"Anna", "Bernd"} << 2
        << QStringList{"Runde: 1, Spieler: Bernd; Tabelle: Chance",
                       "Runde: 2, Spieler: Anna; Tabelle: Chance"};
    // A player alone: the same name each turn, the round tells the turns apart.
    QTest::newRow("one player, three turns")
        << QStringList{"Anna"} << 3
        << QStringList{"Runde: 2, Spieler: Anna; Tabelle: Chance",
                       "Runde: 3, Spieler: Anna; Tabelle: Quintolo",
                       "Runde: 4, Spieler: Anna; Tabelle: gr. Straße"};
}

void SpokenGameTest::turnsAreHeard() {
    QFETCH(QStringList, names);
    QFETCH(int, turns);
    QFETCH(QStringList, heard);
    ModalScript script;
    script.otherwise([](QWidget* modal) { clickButton(modal, QStringLiteral("&Ja")); });
    auto w = StartWindow(script, names);
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    Heard h(*w);
    for (int turn = 0; turn < turns; ++turn) {
        ClickCell(*w, 1, 13 - turn / int(names.size()));
        QTRY_VERIFY(w->btnNaechster->isVisible());
        QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
        QVERIFY(WaitForRest(*w));
    }
    QStringList turnsHeard;
    for (const QString& m : h.messages) {
        if (m.startsWith(QLatin1String("Runde"))) {
            turnsHeard << m;
        }
    }
    QCOMPARE(turnsHeard, heard);

    // A new game is a new turn, also when the bar shows the same texts as before.
    h.take();
    script.then(TypeNames(names));
    w->mnuNeu->trigger();
    QVERIFY(WaitForRest(*w));
    const QString first = "Runde 1, Spieler: " + names.first() +
                          "; Tabelle: " + w->StringGrid1->Cells(0, w->StringGrid1->Row());
    QVERIFY(h.messages.contains(first));
    h.take();
    script.then(TypeNames(names));
    w->mnuNeu->trigger();
    QVERIFY(WaitForRest(*w));
    QCOMPARE(h.messages.count(first), 1);
}

void SpokenGameTest::picksAreHeardForThePlayerWhoseTurnItIs_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("zero"); // the pick scores nothing and is confirmed with "Ja"
    QTest::addColumn<QString>("heard");
    // "%1": the points the roll gives there; the player's new total follows.
    QTest::newRow("Chance, own column") << 1 << 13 << false << "Chance, Anna: %1, Summe %1";
    QTest::newRow("Chance, Bernd's column") << 2 << 13 << false << "Chance, Anna: %1, Summe %1";
    QTest::newRow("an empty column") << 5 << 13 << false << "Chance, Anna: %1, Summe %1";
    QTest::newRow("Quintolo for nothing")
        << 1 << 12 << true << "Quintolo, Anna: gestrichen, Summe 0";
    QTest::newRow("a sum row, refused") << 1 << 16 << false << "";
}

// Clicking another player's column picks that row for the player whose turn it is; that is
// the column heard.
void SpokenGameTest::picksAreHeardForThePlayerWhoseTurnItIs() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, zero);
    QFETCH(QString, heard);
    ModalScript script;
    // "&Ja" to the question before a zero score, "OK" to a refusal.
    script.otherwise([](QWidget* modal) {
        clickButton(modal, findButton(modal, QStringLiteral("&Ja")) ? QStringLiteral("&Ja")
                                                                    : QStringLiteral("OK"));
    });
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bernd")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    // Five of a kind is the one roll that scores in "Quintolo": not one that scores nothing.
    if (zero && w->Spiel.Wurf[0] == w->Spiel.Wurf[4] && w->Spiel.Wurf[1] == w->Spiel.Wurf[4] &&
        w->Spiel.Wurf[2] == w->Spiel.Wurf[4] && w->Spiel.Wurf[3] == w->Spiel.Wurf[4]) {
        QSKIP("the roll is five of a kind");
    }
    int sum = 0;
    for (auto face : w->Spiel.Wurf) {
        sum += face;
    }
    Heard h(*w);
    ClickCell(*w, col, row);
    QTRY_COMPARE(script.pending(), 0);
    QCoreApplication::processEvents();
    const QStringList want = heard.isEmpty() ? QStringList{} : QStringList{heard.arg(sum)};
    QCOMPARE(h.messages, want);
}

void SpokenGameTest::keysClickTheDice_data() {
    QTest::addColumn<int>("die");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("focus"); // the control with the focus
    QTest::newRow("1, focus on the roll button") << 1 << false << "btnWuerfeln";
    QTest::newRow("3, focus in the grid") << 3 << false << "StringGrid1";
    QTest::newRow("5, focus in the grid") << 5 << false << "StringGrid1";
    QTest::newRow("2 on the keypad, focus in the grid") << 2 << true << "StringGrid1";
    QTest::newRow("4, focus on the next-player button") << 4 << false << "btnNaechster";
}

// The same toggle as a click: mark and colour, heard at once; the keys pass the grid by and
// start no pick.
void SpokenGameTest::keysClickTheDice() {
    QFETCH(int, die);
    QFETCH(bool, keypad);
    QFETCH(QString, focus);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    if (focus == QLatin1String("btnNaechster")) {
        ClickCell(*w, 1, 13);
        QTRY_VERIFY(w->btnNaechster->isVisible());
    }
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QWidget* target = w->findChild<QWidget*>(focus);
    target->setFocus();
    QVERIFY(target->hasFocus());
    const int versuch = w->Spiel.Versuch;
    const std::string sheet = w->StringGrid1->Cells(1, 13).toStdString();
    TRxDice* d = w->Wuerfelreihe->Wuerfel(die);
    const QString face = QString::number(d->Value());
    Heard h(*w);
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + die);
    const Qt::KeyboardModifiers mods = keypad ? Qt::KeypadModifier : Qt::NoModifier;

    QTest::keyClick(target, key, mods);
    QVERIFY(Red(d));
    QCOMPARE(d->Tag(), 1);
    QTest::keyClick(target, key, mods);
    QVERIFY(!Red(d));
    QCOMPARE(d->Tag(), 0);
    QCOMPARE(h.messages,
             (QStringList{QStringLiteral("Würfel %1: ").arg(die) + face + ", rot",
                          QStringLiteral("Würfel %1: ").arg(die) + face + ", nicht rot"}));
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(i == die ||
                (!Red(w->Wuerfelreihe->Wuerfel(i)) && w->Wuerfelreihe->Wuerfel(i)->Tag() == 0));
    }
    QVERIFY(target->hasFocus());
    QCOMPARE(w->Spiel.Versuch, versuch);
    QCOMPARE(w->StringGrid1->Cells(1, 13).toStdString(), sheet);
    QCOMPARE(QPoint(w->StringGrid1->Col(), w->StringGrid1->Row()),
             focus == QLatin1String("btnNaechster") ? QPoint(1, 13) : QPoint(1, 1));
}

// A dialog of the window takes its keys itself: a digit typed into a name stays a digit, and
// a message box lets no die change.
void SpokenGameTest::keysRestWhileADialogIsOpen() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    Heard h(*w);
    bool boxSeen = false;
    script.then([&](QWidget* box) {
        QTest::keyClick(box, Qt::Key_1);
        QTest::keyClick(box, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_A);
        QTest::keyClick(box, Qt::Key_S);
        boxSeen = !Red(w->Wuerfelreihe->Wuerfel(1)) && !Red(w->Wuerfelreihe->Wuerfel(5));
        clickButton(box, QStringLiteral("OK"));
    });
    ClickCell(*w, 1, 16); // a sum row: "Die Spalte ist schon belegt!"
    QTRY_COMPARE(script.pending(), 0);
    QVERIFY(boxSeen);

    // The names dialog of a new game: the new dice are built before it opens.
    bool red = true;
    QString typed;
    script.then([&](QWidget* dialog) {
        QLineEdit* field = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::keyClicks(field, QStringLiteral("Anna2"));
        typed = field->text();
        red = Red(w->Wuerfelreihe->Wuerfel(2));
        TypeNames({})(dialog);
    });
    w->mnuNeu->trigger();
    QVERIFY(WaitForRest(*w));
    QCOMPARE(typed, QStringLiteral("Anna2"));
    QVERIFY(!red);
    for (const QString& m : h.messages) {
        QVERIFY2(!m.startsWith(QLatin1String("Würfel")), qPrintable(m));
        QVERIFY2(!IsDiceText(m), qPrintable(m));
    }
}

void SpokenGameTest::diceAndStateOnTheirKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("the grid") << "grid";
    QTest::newRow("the roll button") << "button";
    QTest::newRow("a die") << "die";
    QTest::newRow("the window") << "window";
}

// A and S are heard wherever the focus is in the main window, and change nothing: not the
// grid's cell, not the marks, not the roll.
void SpokenGameTest::diceAndStateOnTheirKeys() {
    QFETCH(QString, focus);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(3), Qt::LeftButton);
    QWidget* target = FocusPlace(*w, focus);
    target->setFocus(Qt::TabFocusReason);
    const QPoint cell(w->StringGrid1->Col(), w->StringGrid1->Row());
    Heard h(*w);
    const QString dice =
        QStringLiteral("Wurf 1 von 3: ") + Faces(*w) + QStringLiteral("; rot: Würfel 1 und 3");
    QTest::keyClick(target, Qt::Key_A);
    QCOMPARE(h.take(), QStringList{dice});
    QTest::keyClick(target, Qt::Key_S);
    QCOMPARE(h.take(), QStringList{"Runde 1, Anna, " + dice + "; Summe 0; alle gleichauf mit 0"});
    QCOMPARE(QPoint(w->StringGrid1->Col(), w->StringGrid1->Row()), cell);
    QVERIFY(Red(w->Wuerfelreihe->Wuerfel(1)) && Red(w->Wuerfelreihe->Wuerfel(3)));
    QCOMPARE(w->Spiel.Versuch, 1);
    QVERIFY(!w->Spiel.Gewertet);
}

// A game brought back is heard with its turn and then whole, who leads included.
void SpokenGameTest::aResumedGameIsHeardWhole() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    ClickCell(*w, 1, 13);
    QTRY_VERIFY(w->btnNaechster->isVisible());
    const int anna = w->Spiel.Wertung[1].Summe;
    QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
    QVERIFY(WaitForRest(*w));
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(2), Qt::LeftButton);
    const GespeichertesSpiel kept{w->Spiel, 1, 13};

    Heard h(*w);
    w->Fortsetzen(kept);
    QVERIFY(WaitForRest(*w));
    QCOMPARE(h.messages.value(0), QStringLiteral("Runde: 1, Spieler: Bert; Tabelle: Chance"));
    QCOMPARE(h.messages.value(1),
             QStringLiteral("Runde 1, Bert, Wurf 1 von 3: ") + Faces(*w) +
                 QStringLiteral("; rot: Würfel 2; Summe 0; vorn: Anna %1").arg(anna));
    // A new game is heard by its turn alone, as before.
    h.take();
    script.then(TypeNames({QStringLiteral("Anna")}));
    w->mnuNeu->trigger();
    QVERIFY(WaitForRest(*w));
    for (const QString& m : h.messages) {
        QVERIFY2(!IsDiceText(m), qPrintable(m));
    }
}

// While the dice roll, an open row of the player whose turn it is reads "frei" alone; once they
// rest, the points again.
void SpokenGameTest::openRowsOfferNoPointsWhileTheDiceRoll() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    TStringGrid* grid = w->StringGrid1;
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(w->Sitzung.Rollt());
    QCOMPARE(grid->accessibleCellText(1, 13), QStringLiteral("Chance, Anna: frei"));
    QCOMPARE(grid->accessibleCellText(1, 1), QStringLiteral("Einer, Anna: frei"));
    QVERIFY(WaitForRest(*w));
    QCOMPARE(grid->accessibleCellText(1, 13),
             QStringLiteral("Chance, Anna: frei, %1").arg(BerechnePunkte(w->Spiel.Wurf, 13)));
    QCOMPARE(grid->accessibleCellText(2, 13), QStringLiteral("Chance, Bert: leer"));
}

// The pick that lifts the upper rows to the bonus names it; the next pick does not again.
void SpokenGameTest::aPickThatEarnsTheBonusNamesIt() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    // Anna holds 45 in the rows above "Sechser"; the roll scored is four sixes and a two.
    TWertung& anna = w->Spiel.Wertung[1];
    for (int row = 1; row <= 5; ++row) {
        anna.Zeilen[static_cast<std::size_t>(row)] = row * 3;
        w->StringGrid1->setCells(1, row, QString::number(row * 3));
    }
    anna.Summe16 = anna.Summe = 45;
    w->Spiel.Wurf = {6, 6, 6, 2, 6};
    Heard h(*w);
    ClickCell(*w, 1, 6);
    QTRY_VERIFY(w->Spiel.Gewertet);
    QCOMPARE(h.take(), QStringList{"Sechser, Anna: 24, Bonus 35, Summe 104"});
    // Taken back and picked again: the bonus is the pick's once more.
    w->mnuRueckgaengig->trigger();
    QVERIFY(!w->Spiel.Gewertet);
    h.take();
    ClickCell(*w, 1, 6);
    QTRY_VERIFY(w->Spiel.Gewertet);
    QCOMPARE(h.take(), QStringList{"Sechser, Anna: 24, Bonus 35, Summe 104"});
    QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
    QVERIFY(WaitForRest(*w));
    w->Spiel.Wurf = {1, 2, 3, 4, 6};
    h.take();
    ClickCell(*w, 1, 13);
    QTRY_VERIFY(w->Spiel.Gewertet);
    QCOMPARE(h.take(), QStringList{"Chance, Anna: 16, Summe 120"});
}

// Every key the window has a shortcut for is told in its accessible description.
void SpokenGameTest::theWindowTellsEveryKeyOfItsOwn() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    const QString told = w->accessibleDescription();
    QStringList keys{"1 bis 5",        "W ", "n ", "A ", "S ", "O ", "Alt+Umschalt+Pfeil",
                     "Alt+Pfeil links"};
    for (const QAction* action : w->actions()) {
        if (!action->shortcut().isEmpty()) {
            keys << action->shortcut().toString().replace(QLatin1String("Ctrl"), "Strg") + ' ';
        }
    }
    QVERIFY(keys.contains(QStringLiteral("F10 ")));
    for (const QString& key : keys) {
        QVERIFY2(told.contains(key), qPrintable(key + ": " + told));
    }
}

void SpokenGameTest::openRowsOnKeyO_data() {
    diceAndStateOnTheirKeys_data();
}

// O is heard wherever the focus is in the main window: the player's open rows by what the roll
// scores there, in the sheet's order while the dice roll and after the pick; it changes nothing.
void SpokenGameTest::openRowsOnKeyO() {
    QFETCH(QString, focus);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    FillAllBut4(*w);
    QWidget* target = FocusPlace(*w, focus);
    target->setFocus(Qt::TabFocusReason);
    const QPoint cell(w->StringGrid1->Col(), w->StringGrid1->Row());
    Heard h(*w);
    QTest::keyClick(target, Qt::Key_O);
    QCOMPARE(h.take(), QStringList{"Full House 25, Chance 19, Dreier 9, Einer 0"});
    QCOMPARE(QPoint(w->StringGrid1->Col(), w->StringGrid1->Row()), cell);
    QVERIFY(!w->Spiel.Gewertet);

    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
    QTest::mouseClick(w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(w->Sitzung.Rollt());
    target->setFocus(Qt::TabFocusReason);
    h.take();
    QTest::keyClick(target, Qt::Key_O);
    QCOMPARE(h.take(), QStringList{"offen: Einer, Dreier, Full House, Chance"});
    QVERIFY(WaitForRest(*w));

    ClickCell(*w, 1, 13);
    QTRY_VERIFY(w->Spiel.Gewertet);
    target->setFocus(Qt::TabFocusReason);
    h.take();
    QTest::keyClick(target, Qt::Key_O);
    QCOMPARE(h.take(), QStringList{"offen: Einer, Dreier, Full House"});
}

// Alt+Shift+Up/Down step over the player's filled rows, not another player's, without a pick;
// at either end the cell stays and the bar says why.
void SpokenGameTest::altShiftStepsToThePlayersOpenRows() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    FillAllBut4(*w);
    TStringGrid* grid = w->StringGrid1;
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(2, 1); // Bert's column, whose rows are all open
    Heard h(*w);
    const auto row = [grid](Qt::Key key) {
        QTest::keyClick(grid, key, Qt::AltModifier | Qt::ShiftModifier);
        return QPoint(grid->Col(), grid->Row());
    };
    QCOMPARE(row(Qt::Key_Down), QPoint(1, 3));
    QCOMPARE(row(Qt::Key_Down), QPoint(1, 9));
    QCOMPARE(row(Qt::Key_Down), QPoint(1, 13));
    QCOMPARE(h.take(), QStringList());
    QCOMPARE(row(Qt::Key_Down), QPoint(1, 13));
    QCOMPARE(h.take(), QStringList{"keine offene Zeile darunter"});
    QCOMPARE(row(Qt::Key_Up), QPoint(1, 9));
    QCOMPARE(row(Qt::Key_Up), QPoint(1, 3));
    QCOMPARE(row(Qt::Key_Up), QPoint(1, 1));
    QCOMPARE(row(Qt::Key_Up), QPoint(1, 1));
    QCOMPARE(h.take(), QStringList{"keine offene Zeile darüber"});
    QVERIFY(!w->Spiel.Gewertet);
    // From the sum rows upwards.
    QTest::keyClick(grid, Qt::Key_End, Qt::AltModifier);
    QCOMPARE(row(Qt::Key_Up), QPoint(1, 13));
    QCOMPARE(h.take(), QStringList());
    QVERIFY(!w->Spiel.Gewertet);
}

void SpokenGameTest::otherPlayersOnAltLeftRight_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("keys"); // R or L for Alt+Right, Alt+Left; D for Alt+Down
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("one player") << QStringList{"Anna"} << "RL"
                                << QStringList{"kein anderer Spieler", "kein anderer Spieler"};
    QTest::newRow("two players") << QStringList{"Anna", "Bert"} << "RRL"
                                 << QStringList{"Full House, Bert: 25",
                                                "Full House, Anna: frei, 25",
                                                "Full House, Bert: 25"};
    QTest::newRow("four players, right")
        << QStringList{"Anna", "Bert", "Cleo", "Dora"} << "RRRR"
        << QStringList{"Full House, Bert: 25", "Full House, Cleo: leer", "Full House, Dora: leer",
                       "Full House, Anna: frei, 25"};
    QTest::newRow("four players, left, a browse step starts again")
        << QStringList{"Anna", "Bert", "Cleo", "Dora"} << "LLDL"
        << QStringList{"Full House, Dora: leer", "Full House, Cleo: leer",
                       "kl. Straße, Dora: leer"};
}

// Alt+Left/Right read the other players' cells of the row through the bar, from the player
// whose turn it is on, without moving the cell; the table is as wide as the players are many.
void SpokenGameTest::otherPlayersOnAltLeftRight() {
    QFETCH(QStringList, names);
    QFETCH(QString, keys);
    QFETCH(QStringList, heard);
    ModalScript script;
    auto w = StartWindow(script, names);
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    TStringGrid* grid = w->StringGrid1;
    QCOMPARE(QAccessible::queryAccessibleInterface(grid)->tableInterface()->columnCount(),
             names.size());
    w->Spiel.Wurf = {3, 3, 3, 5, 5};
    if (names.size() > 1) {
        w->Spiel.Wertung[2].Zeilen[9] = 25;
        grid->setCells(2, 9, QStringLiteral("25"));
    }
    grid->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(grid, Qt::Key_Down, Qt::AltModifier);
    }
    Heard h(*w);
    for (const QChar key : keys) {
        const QPoint cell(grid->Col(), grid->Row());
        QTest::keyClick(grid,
                        key == 'R'   ? Qt::Key_Right
                        : key == 'L' ? Qt::Key_Left
                                     : Qt::Key_Down,
                        Qt::AltModifier);
        if (key != 'D') {
            QCOMPARE(QPoint(grid->Col(), grid->Row()), cell);
        }
    }
    QCOMPARE(h.take(), heard);
    QVERIFY(!w->Spiel.Gewertet);
}

QTEST_MAIN(SpokenGameTest)
#include "tst_spoken_game.moc"
