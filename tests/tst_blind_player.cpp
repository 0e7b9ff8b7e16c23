// A blind player on equal terms with a sighted one: any row chosen without picking on the way,
// boxes that say which row and whose, the rolls and keys that say what they did or why not,
// each pick with the new total, the end of the game with the winner, and modal windows that
// hold back what assistive technology does to the windows they block.

#include "game/row_rules.h"
#include "input/menu_alt_guard.h"
#include "speech/spoken_texts.h"
#include "support/heard_messages.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QtTest>

#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// "&Ja" to the question before a zero score, "OK" to a refusal.
void AnswerYes(ModalScript& script) {
    script.otherwise(clickJaOrOk);
}

// What assistive technology reads for the cell that has the focus.
QString FocusedCell(TfrmQuintolo& w) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.StringGrid1);
    QAccessibleInterface* cell = grid ? grid->focusChild() : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no focus)");
}

QString Label(int row) {
    return QString::fromStdString(Zeilenname(row));
}

// The window active, with the keyboard focus in the grid.
bool GridHasTheKeys(TfrmQuintolo& w) {
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) {
        return false;
    }
    w.StringGrid1->setFocus(Qt::TabFocusReason);
    return w.StringGrid1->hasFocus();
}

bool MenuBarTookTheKeys(TfrmQuintolo& w) {
    return w.menuBar()->hasFocus() || w.menuBar()->activeAction() != nullptr;
}

// A whole game to its end: each turn picks the lowest open row of column 1, from "Chance" up.
bool PlayToTheEnd(TfrmQuintolo& w, Heard& h, QStringList& totals) {
    const int players = w.Spiel.Spielerzahl;
    for (int turn = 0; turn < 13 * players; ++turn) {
        if (!WaitForRest(w)) {
            return false;
        }
        const int row = 13 - turn / players;
        const int p = w.Spiel.Spieler;
        const std::int32_t bonusBefore = w.Spiel.Wertung[p].Bonus;
        h.take();
        ClickCell(w, 1, row);
        if (!QTest::qWaitFor([&] { return w.Spiel.Gewertet; }, 3000)) {
            return false;
        }
        QCoreApplication::processEvents();
        const QStringList said = h.take();
        const QString cell = w.StringGrid1->Cells(p, row);
        const std::int32_t bonus = w.Spiel.Wertung[p].Bonus - bonusBefore;
        const QString want =
            QStringLiteral("%1, %2: %3%4, Summe %5")
                .arg(Label(row), QString::fromStdString(w.Spiel.Namen[p]),
                     cell == QLatin1String("---") ? QStringLiteral("gestrichen") : cell,
                     bonus > 0 ? QStringLiteral(", Bonus %1").arg(bonus) : QString())
                .arg(w.Spiel.Wertung[p].Summe);
        if (said.value(0) != want) {
            qWarning("turn %d: heard %s, want %s", turn, qPrintable(said.join('|')),
                     qPrintable(want));
            return false;
        }
        totals = said.mid(1);
        if (turn + 1 < 13 * players) {
            QTest::mouseClick(w.btnNaechster, Qt::LeftButton);
        }
    }
    return true;
}

} // namespace

class BlindPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void browseThenPick_data();
    void browseThenPick();
    void aLoneAltStillOpensTheMenuBar();
    void f10OpensTheFirstMenu();
    void boxesSayRowAndPlayer_data();
    void boxesSayRowAndPlayer();
    void rollsAndRefusedKeys();
    void theEndOfTheGameIsHeard();
    void winners_data();
    void winners();
    void blockedWindowsIgnoreAssistiveActions_data();
    void blockedWindowsIgnoreAssistiveActions();
    void theNamesDialogBlocksTheMenu();
};

void BlindPlayerTest::initTestCase() {
    // A style in which a lone Alt goes to the menu bar, as on the desktops that do so.
    QApplication::setStyle(QStringLiteral("Windows"));
    QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
}

void BlindPlayerTest::browseThenPick_data() {
    QTest::addColumn<int>("player"); // whose turn: 1 Anna, 2 Bert (after Anna's "Chance")
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("row"); // where the browse ends
    QTest::newRow("Anna: Alt+Down twice") << 1 << "Down Down" << 3;
    QTest::newRow("Anna: to kl. Straße") << 1 << "End Up Up Up Up Up Up" << 10;
    QTest::newRow("Anna: a page down, a page up") << 1 << "PgDown PgUp" << 1;
    QTest::newRow("Bert: from Anna's column, Alt+Home") << 2 << "Home" << 1;
    QTest::newRow("Bert: Alt+Up to Quintolo") << 2 << "Up" << 12;
    QTest::newRow("Bert: the last row, up to Chance") << 2 << "End Up Up Up" << 13;
}

// The browse keys move in the column of the player whose turn it is and pick nothing; each
// move is read as row, player and the points the roll would score there; Enter then picks.
void BlindPlayerTest::browseThenPick() {
    QFETCH(int, player);
    QFETCH(QString, keys);
    QFETCH(int, row);
    QAccessible::setActive(true);
    ModalScript script;
    AnswerYes(script);
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    if (player == 2) {
        ClickCell(*w, 1, 13);
        QTRY_VERIFY(w->Spiel.Gewertet);
        QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
        QVERIFY(WaitForRest(*w));
    }
    const QString name = player == 1 ? QStringLiteral("Anna") : QStringLiteral("Bert");
    TStringGrid* grid = w->StringGrid1;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    grid->setFocus(Qt::TabFocusReason);
    Heard h(*w);

    for (const QString& key : keys.split(QLatin1Char(' '))) {
        const QKeyCombination k = QKeySequence::fromString(key)[0];
        QTest::keyClick(grid, k.key(), Qt::AltModifier);
        QCoreApplication::processEvents();
        QVERIFY2(!MenuBarTookTheKeys(*w), qPrintable(key));
        QVERIFY(grid->hasFocus());
        QCOMPARE(grid->Col(), player);
        const int r = grid->Row();
        const QString want = r <= 13 && grid->Cells(player, r).isEmpty()
                                 ? QStringLiteral("%1, %2: frei, %3")
                                       .arg(Label(r), name)
                                       .arg(BerechnePunkte(w->Spiel.Wurf, r))
                                 : QStringLiteral("%1, %2: ").arg(Label(r), name) +
                                       (grid->Cells(player, r).isEmpty() ? QStringLiteral("leer")
                                                                         : grid->Cells(player, r));
        QCOMPARE(FocusedCell(*w), want);
    }
    QCOMPARE(grid->Row(), row);
    // Nothing was picked on the way.
    QVERIFY(!w->Spiel.Gewertet);
    QVERIFY(w->btnWuerfeln->isEnabled());
    QVERIFY2(!h.messages.join('|').contains(QLatin1String(", Summe")),
             qPrintable(h.messages.join('|')));
    for (int r = 1; r <= 12; ++r) {
        QCOMPARE(grid->Cells(player, r), QString());
    }
    // The other player's open rows are only empty.
    const int other = 3 - player;
    QCOMPARE(grid->accessibleCellText(other, 1),
             QStringLiteral("Einer, %1: leer").arg(other == 1 ? "Anna" : "Bert"));

    // Enter picks the row browsed to, as a click on it would.
    const int points = BerechnePunkte(w->Spiel.Wurf, row);
    h.take();
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(w->Spiel.Gewertet);
    QCoreApplication::processEvents();
    const QString cell = points == 0 ? QStringLiteral("---") : QString::number(points);
    QCOMPARE(grid->Cells(player, row), cell);
    // A row crossed out shows "---" and is heard as crossed out.
    const QString read = points == 0 ? QStringLiteral("gestrichen") : cell;
    QCOMPARE(h.messages.value(0), QStringLiteral("%1, %2: %3, Summe %4")
                                      .arg(Label(row), name, read)
                                      .arg(w->Spiel.Wertung[player].Summe));
    // After the pick the cell reads what it holds, with its row and player.
    QCOMPARE(FocusedCell(*w), QStringLiteral("%1, %2: %3").arg(Label(row), name, read));
    QVERIFY(!MenuBarTookTheKeys(*w));
    QAccessible::setActive(false);
}

// The browse keys leave Alt alone as the menu bar's key: Alt pressed and released by itself
// still goes to the menu bar.
void BlindPlayerTest::aLoneAltStillOpensTheMenuBar() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QVERIFY(GridHasTheKeys(*w));
    // Key events as the window system hands them over: a press is announced first.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        QKeyEvent announced(QEvent::ShortcutOverride, key, mods);
        QApplication::sendEvent(w->StringGrid1, &announced);
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    const auto release = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        QKeyEvent event(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    // Alt held over a browse key, released before it.
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down, Qt::AltModifier);
    release(Qt::Key_Alt, Qt::NoModifier);
    release(Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::processEvents();
    QVERIFY(!MenuBarTookTheKeys(*w));
    QCOMPARE(w->StringGrid1->Row(), 2);
    QVERIFY(!w->Spiel.Gewertet);

    // Combinations in quick succession whose key events a screen reader's bridge delivers
    // late: the first Alt's release comes after the second Alt's press is announced.
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down, Qt::AltModifier);
    release(Qt::Key_Down, Qt::AltModifier);
    press(Qt::Key_Alt, Qt::AltModifier);
    release(Qt::Key_Alt, Qt::NoModifier);
    press(Qt::Key_Down, Qt::AltModifier);
    release(Qt::Key_Down, Qt::AltModifier);
    release(Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
    QVERIFY(!MenuBarTookTheKeys(*w));
    QVERIFY(w->StringGrid1->hasFocus());
    QCOMPARE(w->StringGrid1->Row(), 4);
    QVERIFY(!w->Spiel.Gewertet);

    // Alone, well after a combination.
    QTest::qWait(MenuAltGuard::ReleaseWaitMs + 100);
    QTest::keyClick(w->StringGrid1, Qt::Key_Alt);
    QCoreApplication::processEvents();
    QVERIFY(MenuBarTookTheKeys(*w));
}

// F10 opens the first menu, and the keys after it go to that menu, not to the grid.
void BlindPlayerTest::f10OpensTheFirstMenu() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QVERIFY(GridHasTheKeys(*w));
    const int row = w->StringGrid1->Row();
    QTest::keyClick(w->windowHandle(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(w->mnuSpiel));
    QCOMPARE(w->menuBar()->activeAction(), w->mnuSpiel->menuAction());
    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    QCOMPARE(w->mnuSpiel->activeAction(), w->mnuNeu);
    QCOMPARE(w->StringGrid1->Row(), row);
    QVERIFY(!w->Spiel.Gewertet);
    QTest::keyClick(w->mnuSpiel, Qt::Key_Escape);
    QTest::keyClick(w->mnuSpiel, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!w->Spiel.Gewertet);
}

void BlindPlayerTest::boxesSayRowAndPlayer_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("again"); // picked in round 1 already, picked again in round 2
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note"); // %1: the points written in round 1
    QTest::newRow("a sum row") << 14 << false << "Die Spalte ist schon belegt!"
                               << "S. 1-6, Anna: Summenzeile";
    QTest::newRow("the total") << 16 << false << "Die Spalte ist schon belegt!"
                               << "Summe, Anna: Summenzeile";
    QTest::newRow("a filled row") << 13 << true << "Die Spalte ist schon belegt!"
                                  << "Chance, Anna: schon belegt mit %1";
    QTest::newRow("a zero score") << 12 << false
                                  << "Sind Sie sicher, daß Sie die Spalte streichen wollen?"
                                  << "Quintolo, Anna";
}

// After the box's own text a screen reader hears which row and whose; the box shows what it
// always showed.
void BlindPlayerTest::boxesSayRowAndPlayer() {
    QFETCH(int, row);
    QFETCH(bool, again);
    QFETCH(QString, text);
    QFETCH(QString, note);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    if (again) {
        ClickCell(*w, 1, row);
        QTRY_VERIFY(w->Spiel.Gewertet);
        note = note.arg(w->StringGrid1->Cells(1, row));
        QTest::mouseClick(w->btnNaechster, Qt::LeftButton);
        QVERIFY(WaitForRest(*w));
    }
    if (row == 12 && IstQuintolo(w->Spiel.Wurf)) {
        QSKIP("the roll is five of a kind");
    }
    QString shown;
    QString read;
    QStringList buttons;
    script.then([&](QWidget* box) {
        shown = messageText(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        read = label ? QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name)
                     : QString();
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
            if (b->isVisible()) {
                buttons << b->text();
            }
        }
        clickButton(box, findButton(box, QStringLiteral("&Nein")) ? QStringLiteral("&Nein")
                                                                  : QStringLiteral("OK"));
    });
    ClickCell(*w, 1, row);
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(shown, text);
    QCOMPARE(read, text + QLatin1Char(' ') + note);
    buttons.sort();
    const QStringList want = row == 12 ? QStringList{"&Ja", "&Nein"} : QStringList{"OK"};
    QCOMPARE(buttons, want);
}

// Each roll says which of three it is and that the marks are cleared; a roll that moves no die
// says so; W and n say why when the game does not offer them.
void BlindPlayerTest::rollsAndRefusedKeys() {
    ModalScript script;
    AnswerYes(script);
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    TStringGrid* grid = w->StringGrid1;
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    Heard h(*w);
    const auto faces = [&] {
        QStringList f;
        for (auto face : w->Spiel.Wurf) {
            f << QString::number(face);
        }
        return f.join(QStringLiteral(", "));
    };

    // No die marked: the roll counts, nothing moves, and that is heard with the faces.
    QTest::keyClick(grid, Qt::Key_W);
    QCoreApplication::processEvents();
    QVERIFY(!w->Wuerfelreihe->Rollt());
    QCOMPARE(w->Spiel.Versuch, 2);
    QCOMPARE(h.take(), QStringList{"Wurf 2 von 3, kein Würfel rot: " + faces()});

    // One die marked: heard once it stops, as the third of three.
    QTest::keyClick(grid, Qt::Key_1);
    h.take();
    QTest::keyClick(grid, Qt::Key_W, Qt::AltModifier);
    QVERIFY(WaitForRest(*w));
    QCoreApplication::processEvents();
    QCOMPARE(h.take(), QStringList{"Wurf 3 von 3: " + faces() + ", alle nicht rot"});

    // Keys the game does not offer now, with Alt and without.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(grid, key, mods);
        QCoreApplication::processEvents();
        return h.take();
    };
    const int versuch = w->Spiel.Versuch;
    QCOMPARE(press(Qt::Key_W, Qt::NoModifier), QStringList{"Würfeln: kein Wurf mehr"});
    QCOMPARE(press(Qt::Key_W, Qt::AltModifier), QStringList{"Würfeln: kein Wurf mehr"});
    QCOMPARE(press(Qt::Key_N, Qt::NoModifier), QStringList{"nächster: erst eine Zeile wählen"});
    QCOMPARE(press(Qt::Key_N, Qt::AltModifier), QStringList{"nächster: erst eine Zeile wählen"});
    QCOMPARE(w->Spiel.Versuch, versuch);
    QCOMPARE(w->Spiel.Spieler, 1);

    ClickCell(*w, 1, 13);
    QTRY_VERIFY(w->Spiel.Gewertet);
    h.take();
    QCOMPARE(press(Qt::Key_W, Qt::NoModifier), QStringList{"Würfeln: schon gewertet"});
    QCOMPARE(press(Qt::Key_W, Qt::AltModifier), QStringList{"Würfeln: schon gewertet"});
    // A key the game offers says nothing of its own: n hands the dice on.
    QTest::keyClick(grid, Qt::Key_N);
    QCOMPARE(w->Spiel.Spieler, 2);
    QVERIFY(WaitForRest(*w));
    QCoreApplication::processEvents();
    for (const QString& m : h.take()) {
        QVERIFY2(!m.startsWith(QLatin1String("nächster")), qPrintable(m));
    }
}

// After the last pick: one message with "Spielende", every total and the winner, then the
// places the game took in the best list (this window keeps it for the run: a fresh list);
// after every pick the player's new total.
void BlindPlayerTest::theEndOfTheGameIsHeard() {
    ModalScript script;
    AnswerYes(script);
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    Heard h(*w);
    QStringList after;
    QVERIFY(PlayToTheEnd(*w, h, after));
    const auto total = [&](int p) { return w->Spiel.Wertung[p].Summe; };
    const QString winner = total(1) > total(2)   ? QStringLiteral("Anna gewinnt")
                           : total(2) > total(1) ? QStringLiteral("Bert gewinnt")
                                                 : QStringLiteral("Anna und Bert gewinnen");
    const bool annaFirst = total(1) >= total(2);
    QCOMPARE(
        after,
        (QStringList{QStringLiteral("Spielende: Anna %1, Bert %2. ").arg(total(1)).arg(total(2)) +
                         winner,
                     QStringLiteral("Anna: Platz %1 der Bestenliste").arg(annaFirst ? 1 : 2),
                     QStringLiteral("Bert: Platz %1 der Bestenliste").arg(annaFirst ? 2 : 1)}));
    QCOMPARE(w->StringGrid1->Cells(1, 16), QString::number(total(1)));
    QCOMPARE(w->StringGrid1->Cells(2, 16), QString::number(total(2)));

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->StringGrid1->setFocus();
    QTest::keyClick(w->StringGrid1, Qt::Key_N);
    QTest::keyClick(w->StringGrid1, Qt::Key_W);
    QCOMPARE(h.take(), (QStringList{"nächster: Spielende", "Würfeln: Spielende"}));
}

void BlindPlayerTest::winners_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QString>("heard");
    QTest::newRow("one player") << QStringList{"Anna"} << QList<int>{189}
                                << "Spielende: Anna 189. Anna gewinnt";
    QTest::newRow("the second wins") << QStringList{"Anna", "Bert"} << QList<int>{186, 189}
                                     << "Spielende: Anna 186, Bert 189. Bert gewinnt";
    QTest::newRow("a tie of two") << QStringList{"Anna", "Bert", "Cleo"}
                                  << QList<int>{200, 150, 200}
                                  << "Spielende: Anna 200, Bert 150, Cleo 200. Anna und Cleo "
                                     "gewinnen";
    QTest::newRow("a tie of three") << QStringList{"Anna", "Bert", "Cleo"} << QList<int>{99, 99, 99}
                                    << "Spielende: Anna 99, Bert 99, Cleo 99. Anna, Bert und "
                                       "Cleo gewinnen";
}

void BlindPlayerTest::winners() {
    QFETCH(QStringList, names);
    QFETCH(QList<int>, totals);
    QFETCH(QString, heard);
    Spielstand S;
    S.Spielerzahl = static_cast<std::uint8_t>(names.size());
    for (int p = 1; p <= names.size(); ++p) {
        S.Namen[p] = names[p - 1].toStdString();
        S.Wertung[p].Summe = totals[p - 1];
    }
    S.Runde = 13;
    S.Spieler = S.Spielerzahl;
    S.Gewertet = true;
    QVERIFY(SpielBeendet(S));
    QCOMPARE(GameOverText(S), heard);
}

void BlindPlayerTest::blockedWindowsIgnoreAssistiveActions_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("menu item Neu") << "Neu";
    QTest::newRow("menu item Info") << "Info";
    QTest::newRow("menu item Beenden") << "Beenden";
    QTest::newRow("menu item Spielanleitung") << "Spielanleitung";
    QTest::newRow("die 2") << "die";
}

// While a box is open, what assistive technology does to the main window's controls does
// nothing: no second window, no roll, no new game that could take the box's answer.
void BlindPlayerTest::blockedWindowsIgnoreAssistiveActions() {
    QFETCH(QString, target);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QAccessibleInterface* iface = nullptr;
    if (target == QLatin1String("die")) {
        iface = QAccessible::queryAccessibleInterface(w->Wuerfelreihe->Wuerfel(2));
    } else {
        for (QMenu* menu : {w->mnuSpiel, w->mnuHilfe}) {
            QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; m && i < m->childCount(); ++i) {
                if (m->child(i)->text(QAccessible::Name).remove('&') == target) {
                    iface = m->child(i);
                }
            }
        }
    }
    QVERIFY(iface && iface->actionInterface());
    // A window that should not open is closed again, so that the fault shows as a failure.
    script.otherwise([](QWidget* modal) { modal->close(); });
    const int versuch = w->Spiel.Versuch;
    QWidget* openBox = nullptr;
    QWidget* modalAfter = nullptr;
    script.then([&](QWidget* box) {
        openBox = box;
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300); // a button's press comes after its animation
        modalAfter = QApplication::activeModalWidget();
        clickButton(box, QStringLiteral("OK"));
    });
    ClickCell(*w, 1, 16); // a sum row: "Die Spalte ist schon belegt!"
    QTRY_COMPARE(script.pending(), 0);
    QTest::qWait(300);
    QCOMPARE(modalAfter, openBox);
    QCOMPARE(script.seenTitles().size(), 2); // the names, the refusal: nothing more
    QCOMPARE(w->Spiel.Versuch, versuch);
    QCOMPARE(w->Wuerfelreihe->Wuerfel(2)->Tag(), 0);
    QVERIFY(w->isVisible());
    QCOMPARE(w->Spiel.Namen[1], std::string("Anna"));
}

// The names dialog of a new game blocks the old game's window as well: "Info" opens no second
// window, the roll button (still enabled) rolls nothing, a die takes no mark.
void BlindPlayerTest::theNamesDialogBlocksTheMenu() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QAccessibleInterface* hilfe = QAccessible::queryAccessibleInterface(w->mnuHilfe);
    QAccessibleInterface* info = nullptr;
    for (int i = 0; i < hilfe->childCount(); ++i) {
        if (hilfe->child(i)->text(QAccessible::Name).remove('&') == QLatin1String("Info")) {
            info = hilfe->child(i);
        }
    }
    QVERIFY(info);
    script.otherwise([](QWidget* modal) { modal->close(); });
    QWidget* modalAfter = nullptr;
    QWidget* names = nullptr;
    int versuch = -1;
    int mark = -1;
    script.then([&](QWidget* dialog) {
        names = dialog;
        QVERIFY(w->btnWuerfeln->isEnabled());
        const QString press = QAccessibleActionInterface::pressAction();
        info->actionInterface()->doAction(press);
        QAccessible::queryAccessibleInterface(w->btnWuerfeln)->actionInterface()->doAction(press);
        QAccessible::queryAccessibleInterface(w->Wuerfelreihe->Wuerfel(2))
            ->actionInterface()
            ->doAction(press);
        QTest::qWait(300); // a button's press comes after its animation
        modalAfter = QApplication::activeModalWidget();
        versuch = w->Spiel.Versuch;
        mark = w->Wuerfelreihe->Wuerfel(2)->Color() == QColor(255, 0, 0) ? 1 : 0;
        TypeNames({QStringLiteral("Bert")})(dialog);
    });
    w->mnuNeu->trigger();
    QVERIFY(WaitForRest(*w));
    QCOMPARE(modalAfter, names);
    QCOMPARE(versuch, 1);
    QCOMPARE(mark, 0);
    QCOMPARE(w->Spiel.Namen[1], std::string("Bert"));
}

QTEST_MAIN(BlindPlayerTest)
#include "tst_blind_player.moc"
