#include "game/game_flow.h"
#include "game/scoring.h"

#include "support/fake_screen.h"
#include "support/game_fixtures.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <random>

using namespace quintolo;
using namespace quintolo::test;

Q_DECLARE_METATYPE(TWurf)

namespace {

// For each scoring row a roll that scores in it, and those points.
const TWurf Wuerfe[14] = {{},
                          W(1, 1, 1, 2, 3),
                          W(2, 2, 2, 1, 3),
                          W(3, 3, 3, 1, 2),
                          W(4, 4, 4, 1, 2),
                          W(5, 5, 5, 1, 2),
                          W(6, 6, 6, 1, 2),
                          W(6, 6, 6, 5, 4),
                          W(5, 5, 5, 5, 6),
                          W(3, 3, 3, 2, 2),
                          W(1, 2, 3, 4, 6),
                          W(2, 3, 4, 5, 6),
                          W(6, 6, 6, 6, 6),
                          W(6, 6, 6, 6, 5)};
// Indexed by row, like the rolls above: row 7 gives 6+6+6+5+4 = 27 and row 13 gives 6+6+6+6+5 =
// 29. Rows 1 to 6 add up to exactly 63, the least that earns the bonus.
const int Punkte[14] = {0, 3, 6, 9, 12, 15, 18, 27, 26, 25, 30, 40, 50, 29};

QStringList L(const std::vector<std::string>& log) {
    QStringList liste;
    for (const auto& eintrag : log) {
        liste << QString::fromStdString(eintrag);
    }
    return liste;
}

// Names that are not given stay empty strings. More than eight make at() throw instead of writing
// past the array.
std::array<std::string, 8> Felder(const QStringList& namen) {
    std::array<std::string, 8> felder;
    for (int i = 0; i < namen.size(); ++i) {
        felder.at(static_cast<std::size_t>(i)) = namen[i].toStdString();
    }
    return felder;
}

// Puts a whole column into one string, the 13 rows and then Summe16, Bonus and Summe, so that one
// comparison covers all of it and a failure shows both versions.
QString Spalte(const TWertung& s) {
    QString t;
    for (int z = 1; z <= 13; ++z) {
        t += QString::number(s.Zeilen[z]) + " ";
    }
    return t + QString("/ %1 %2 %3").arg(s.Summe16).arg(s.Bonus).arg(s.Summe);
}

// A game driven through the four handlers, as the main window drives it.
struct Partie {
    Spielstand S;
    FakeScreen O;

    // The names are queued first because mnuNeuClick asks the screen for them while it runs.
    void neu(const QStringList& namen) {
        O.namen.push_back(Felder(namen));
        mnuNeuClick(S, O);
    }
    void wuerfle() { btnWuerfelnClick(S, O); }
    // A pick of the grid row with the dice showing the roll.
    void waehle(int zeile, const TWurf& wurf) {
        // Sets the dice directly, so the points of a pick do not depend on an earlier roll.
        WurfUebernehmen(S, wurf);
        StringGrid1Click(S, O, zeile);
    }
    void weiter() { btnNaechsterClick(S, O); }
    // One whole turn: a pick that scores, then the next-player button.
    void zug(int zeile) {
        // Fits only rows that are open, where the prepared roll scores without a question.
        waehle(zeile, Wuerfe[zeile]);
        weiter();
    }

    QString zelle(int spalte, int zeile) const {
        return QString::fromStdString(O.zelle(spalte, zeile));
    }
    QStringList status() const {
        return {QString::fromStdString(O.status[0]), QString::fromStdString(O.status[1]),
                QString::fromStdString(O.status[2])};
    }
    // Taking the log also empties it. Tests call this and drop the result to look only at what
    // follows.
    QStringList log() { return L(O.takeLog()); }
};

using Schritt = std::function<void(Partie&)>;

// Whether the log holds the first entry before the second (both present).
bool Vor(const QStringList& log, const QString& erst, const QString& dann) {
    // A missing second entry gives -1 and a missing first one fails the test against 0, so absence
    // is reported as false, not as order. Only first occurrences count.
    const qsizetype a = log.indexOf(erst);
    const qsizetype b = log.indexOf(dann);
    return a >= 0 && b > a;
}

// Roll button and next-player button: shown, enabled.
struct Knoepfe {
    // The tests fill this by position, for example {true, false, false, true} for a visible but
    // disabled roll button and a hidden but enabled next-player button. Changing the order changes
    // the meaning of all of them.
    bool wuerfelnSichtbar, wuerfelnAktiv, naechsterSichtbar, naechsterAktiv;
    bool operator==(const Knoepfe&) const = default;
};

Knoepfe Zustand(const FakeScreen& O) {
    return {O.wuerfelnSichtbar, O.wuerfelnAktiv, O.naechsterSichtbar, O.naechsterAktiv};
}

// Found by QCOMPARE for its failure message. The text is allocated with new[] and belongs to the
// caller.
char* toString(const Knoepfe& k) {
    return QTest::toString(QString("roll %1 %2, next %3 %4")
                               .arg(k.wuerfelnSichtbar ? "shown" : "hidden")
                               .arg(k.wuerfelnAktiv ? "enabled" : "disabled")
                               .arg(k.naechsterSichtbar ? "shown" : "hidden")
                               .arg(k.naechsterAktiv ? "enabled" : "disabled"));
}

// What a player sees and what the game counts at one moment.
struct Moment {
    QStringList status;
    Knoepfe knoepfe{};
    int runde = 0, spieler = 0, versuch = 1, wuerfeln = 0, markiert = 0;

    // One string for the whole moment lets a single comparison report all differences at once. The
    // unique_ptr frees the array that toString() returns.
    QString text() const {
        return QString("%1 | %2 | round %3, player %4, roll %5 | Wuerfeln %6, MarkiereAlle %7")
            .arg(status.join(" / "))
            .arg(QString::fromUtf8(std::unique_ptr<char[]>(toString(knoepfe)).get()))
            .arg(runde)
            .arg(spieler)
            .arg(versuch)
            .arg(wuerfeln)
            .arg(markiert);
    }
};

// Reads the same values from a running game that wholeGame() builds by hand, in the same format.
QString Jetzt(const Partie& g) {
    Moment m;
    m.status = g.status();
    m.knoepfe = Zustand(g.O);
    m.runde = g.S.Runde;
    m.spieler = g.S.Spieler;
    m.versuch = g.S.Versuch;
    m.wuerfeln = g.O.wuerfelnAufrufe;
    m.markiert = g.O.markiereAlleAufrufe;
    return m.text();
}

} // namespace

// Both types serve as table columns, and the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Knoepfe)
Q_DECLARE_METATYPE(Schritt)

class GameFlowTest : public QObject {
    Q_OBJECT
private slots:
    void theGameDecidesTheFaces();
    void wholeGame_data();
    void wholeGame();
    void names_data();
    void names();
    void newGameCalls();
    void rollsUpToThree();
    void pickCalls();
    void refusedPickKeepsTheTurn();
    void nextPlayerCalls();
    void newGameResetsTheButtons_data();
    void newGameResetsTheButtons();
    void columnsAbovePlayerCountKeepEarlierGame();
    void newGameKeepsRollRowAndPoints();
    void onePickPerTurn();
    void keyboardWalkOffersEachRow();
    void unreadableEntryLeavesTheTurnOpen();
    void requestsTheGameDoesNotOffer_data();
    void requestsTheGameDoesNotOffer();
    void anyOrderKeepsTheCounters();
};

// The number of players is the count of names before the first empty one, but at least 1. "Anna",
// "", "Clara" therefore gives 1, while a single blank counts as a name.
void GameFlowTest::wholeGame_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<int>("spielerzahl");

    QTest::newRow("one player") << QStringList{"Anna"} << 1;
    QTest::newRow("three players") << QStringList{"Anna", "Bernd", "Clara"} << 3;
    QTest::newRow("eight players, one a blank")
        << QStringList{"Anna", "Bernd",  " ",      "Dora",
                       "Emil", "Frieda", "Gustav", QString::fromUtf8("Jörg")}
        << 8;
    QTest::newRow("a gap after the first") << QStringList{"Anna", "", "Clara"} << 1;
    QTest::newRow("no first name") << QStringList{"", "Bernd"} << 1;
}

// Keeps its own count of rolls, marks and points beside the game and compares after each step, so
// an error shows up in the turn where it arises.
void GameFlowTest::wholeGame() {
    QFETCH(QStringList, namen);
    QFETCH(int, spielerzahl);

    Partie g;
    g.neu(namen);
    QCOMPARE(int(g.S.Spielerzahl), spielerzahl);
    // Starting a game already makes the first roll, but marks no dice.
    int wuerfeln = 1;
    int markiert = 0;
    QCOMPARE(g.O.wuerfelnAufrufe, wuerfeln);

    struct Stand {
        int summe16 = 0, punkte = 0;
    };
    // One more than the players, so that player p can be used as the index; entry 0 stays unused.
    QList<Stand> stand(spielerzahl + 1);

    for (int runde = 1; runde <= 13; ++runde) {
        for (int p = 1; p <= spielerzahl; ++p) {
            const bool erster = runde == 1 && p == 1;
            const bool letzter = runde == 13 && p == spielerzahl;
            const QString name = p - 1 < namen.size() ? namen[p - 1] : QString();
            // Put in front of both sides of a comparison, so a failure tells the round and player.
            const QString wo = QString("round %1, player %2, ").arg(runde).arg(p);
            Moment soll;
            soll.runde = runde;
            soll.spieler = p;
            soll.wuerfeln = wuerfeln;
            soll.markiert = markiert;

            // The turn begins.
            soll.status = erster ? QStringList{"Runde 1", "Spieler: " + name, "Versuch 1"}
                                 : QStringList{QString("Runde: %1").arg(runde), "Spieler: " + name,
                                               "Versuch: 1"};
            // The next-player button is hidden at the start of a turn but already carries its
            // enabled state, which is false only in the game's last turn.
            soll.knoepfe = {true, true, false, !letzter};
            QCOMPARE(wo + Jetzt(g), wo + soll.text());

            // Up to two more rolls.
            for (int v = 2; v <= 1 + (runde + p) % 3; ++v) {
                // The loop's bound varies the number of rolls: round 1, player 1 gives 2 % 3 = 2
                // more, and round 1, player 2 gives 3 % 3 = 0 more.
                g.wuerfle();
                soll.versuch = v;
                soll.wuerfeln = ++wuerfeln;
                // A further roll writes the text without a colon, while the start of a turn after
                // the next-player button writes "Versuch: 1".
                soll.status[2] = QString("Versuch %1").arg(v);
                soll.knoepfe.wuerfelnAktiv = v < 3;
                QCOMPARE(wo + Jetzt(g), wo + soll.text());
            }

            // The players fill the rows in different orders.
            const int zeile = (runde + p - 2) % 13 + 1;
            // Round 1 gives player 1 row 1 and player 2 row 2; in round 13 player 2 wraps round to
            // 13 % 13 + 1 = 1. Over 13 rounds each player fills each row once.
            g.waehle(zeile, Wuerfe[zeile]);
            Stand& s = stand[p];
            s.punkte += Punkte[zeile];
            s.summe16 += zeile <= 6 ? Punkte[zeile] : 0;
            // With these rolls 63 is reached only when the last of rows 1 to 6 is filled, so the
            // bonus appears in the middle of the game at a different round for each player.
            const int bonus = s.summe16 >= 63 ? 35 : 0;
            soll.knoepfe = {false, true, true, !letzter};
            QCOMPARE(wo + Jetzt(g), wo + soll.text());
            QCOMPARE(wo + g.zelle(p, zeile), wo + QString::number(Punkte[zeile]));
            QCOMPARE(wo + g.zelle(p, 14) + " " + g.zelle(p, 15) + " " + g.zelle(p, 16),
                     wo + QString("%1 %2 %3").arg(s.summe16).arg(bonus).arg(s.punkte + bonus));

            // After the last pick nobody is next. Otherwise going on costs exactly one roll and
            // one marking of the dice.
            if (!letzter) {
                g.weiter();
                ++wuerfeln;
                ++markiert;
            }
        }
    }

    // The game is over: the next-player button is shown disabled, and the grid holds the totals.
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, false}));
    QCOMPARE(g.status()[0], "Runde: 13");
    QCOMPARE(g.status()[1],
             "Spieler: " + (spielerzahl - 1 < namen.size() ? namen[spielerzahl - 1] : QString()));
    for (int p = 1; p <= spielerzahl; ++p) {
        for (int z = 1; z <= 13; ++z) {
            QCOMPARE(g.zelle(p, z), QString::number(Punkte[z]));
        }
        // 3+6+9+12+15+18 = 63 earns 35, and rows 7 to 13 add 27+26+25+30+40+50+29 = 227, which
        // makes 325.
        QCOMPARE(g.zelle(p, 14), "63");
        QCOMPARE(g.zelle(p, 15), "35");
        QCOMPARE(g.zelle(p, 16), "325");
        QCOMPARE(g.S.Wertung[p].Summe, 325);
    }
    // Columns without a player show no points, but a name entered behind a gap, such as Clara's,
    // still stands at the top.
    for (int p = spielerzahl + 1; p <= 8; ++p) {
        QCOMPARE(g.zelle(p, 0), p - 1 < namen.size() ? namen[p - 1] : QString());
        for (int z = 1; z <= 16; ++z) {
            QCOMPARE(g.zelle(p, z), QString());
        }
    }

    // Picks after the last one change nothing, not even a button.
    g.log();
    // Includes the three sum rows, which would otherwise bring up a message.
    for (int z = 1; z <= 16; ++z) {
        g.waehle(z, W(6, 6, 6, 6, 6));
    }
    QCOMPARE(g.log(), QStringList{});
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, false}));
}

void GameFlowTest::names_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<int>("spielerzahl");
    QTest::addColumn<QString>("status");

    QTest::newRow("one name") << QStringList{"Anna"} << 1 << "Spieler: Anna";
    QTest::newRow("a gap") << QStringList{"Anna", "", "Clara"} << 1 << "Spieler: Anna";
    QTest::newRow("all eight") << QStringList{"A", "B", "C", "D", "E", "F", "G", "H"} << 8
                               << "Spieler: A";
    QTest::newRow("a blank-only name counts")
        << QStringList{"Anna", " ", "Clara"} << 3 << "Spieler: Anna";
    // The expected text ends in three blanks: one after the colon and two from the name itself.
    QTest::newRow("a blank-only first name") << QStringList{"  "} << 1 << "Spieler:   ";
    QTest::newRow("names are not trimmed")
        << QStringList{" Anna ", "Bernd  "} << 2 << "Spieler:  Anna ";
    QTest::newRow("no first name") << QStringList{"", "Bernd"} << 1 << "Spieler: ";
    QTest::newRow("no name at all") << QStringList{} << 1 << "Spieler: ";
}

void GameFlowTest::names() {
    QFETCH(QStringList, namen);
    QFETCH(int, spielerzahl);
    QFETCH(QString, status);

    Partie g;
    // What an earlier game left in the grid and the sheet.
    for (int p = 0; p <= 8; ++p) {
        for (int z = 0; z <= 16; ++z) {
            // Filled with a marker so that a cell the new game does not touch can be told from an
            // emptied one.
            g.O.zellen[{p, z}] = "alt";
        }
    }
    for (auto& s : g.S.Wertung) {
        s.Zeilen.fill(7);
    }

    g.neu(namen);
    QCOMPARE(int(g.S.Spielerzahl), spielerzahl);
    QCOMPARE(g.status(), (QStringList{"Runde 1", status, "Versuch 1"}));
    for (int p = 1; p <= 8; ++p) {
        // The grid shows the names as entered, also those behind a gap that do not play.
        QCOMPARE(g.zelle(p, 0), p - 1 < namen.size() ? namen[p - 1] : QString());
        for (int z = 1; z <= 16; ++z) {
            QCOMPARE(g.zelle(p, z), QString());
        }
        TWertung frisch;
        SpalteLeeren(frisch);
        // The equality must match whether p plays: playing columns are emptied in the score sheet,
        // the others keep their sevens, although the grid above is emptied for all eight.
        QCOMPARE(g.S.Wertung[p].Zeilen == frisch.Zeilen, p <= spielerzahl);
    }
    // The corner cell is left alone, while rows 1 to 16 of column 0 get their names again.
    QCOMPARE(g.zelle(0, 0), "alt");
    for (int z = 1; z <= 16; ++z) {
        QCOMPARE(g.zelle(0, z), QString::fromStdString(Zeilenname(z)));
    }
    // Nothing is left in the queue, so the names were asked for.
    QVERIFY(g.O.namen.empty());
}

// Checks the order of calls as well as the final state, which is why the log is read before
// anything else.
void GameFlowTest::newGameCalls() {
    Partie g;
    g.neu({"Anna", "Bernd"});
    const QStringList log = g.log();
    // The names come first: nothing is shown of the new game before the dialog has closed.
    QCOMPARE(log.first(), "Namen");
    QCOMPARE(log.filter("Namen").size(), 1);
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, true}));
    QCOMPARE(g.status(), (QStringList{"Runde 1", "Spieler: Anna", "Versuch 1"}));
    QCOMPARE(g.O.wuerfelnAufrufe, 1);
    QCOMPARE(g.O.markiereAlleAufrufe, 0);
    QCOMPARE(int(g.S.Runde), 1);
    QCOMPARE(int(g.S.Spieler), 1);
    QCOMPARE(int(g.S.Versuch), 1);
}

void GameFlowTest::rollsUpToThree() {
    Partie g;
    g.neu({"Anna"});
    g.wuerfle();
    QCOMPARE(g.status(), (QStringList{"Runde 1", "Spieler: Anna", "Versuch 2"}));
    QCOMPARE(g.O.wuerfelnAufrufe, 2);
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, true}));
    g.wuerfle();
    QCOMPARE(g.status(), (QStringList{"Runde 1", "Spieler: Anna", "Versuch 3"}));
    QCOMPARE(g.O.wuerfelnAufrufe, 3);
    // The third roll disables the button; the next-player button stays hidden until a row is
    // picked.
    QCOMPARE(Zustand(g.O), (Knoepfe{true, false, false, true}));
    QCOMPARE(int(g.S.Versuch), 3);
    QCOMPARE(g.O.markiereAlleAufrufe, 0);

    // A pick is the only way on.
    g.waehle(5, Wuerfe[5]);
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));
    g.weiter();
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, true}));
    QCOMPARE(g.status(), (QStringList{"Runde: 2", "Spieler: Anna", "Versuch: 1"}));
}

void GameFlowTest::pickCalls() {
    Partie g;
    g.neu({"Anna", "Bernd"});
    g.log();
    g.waehle(3, Wuerfe[3]);
    const QStringList log = g.log();
    // Disabling the roll button has to be the first thing a pick does, before it touches a cell.
    QCOMPARE(log.first(), "Sperre(Wuerfeln)");
    QCOMPARE(log.filter("Zelle(").size(), 4); // the row and the three sums
    QCOMPARE(g.zelle(1, 3), "9");
    QCOMPARE(g.zelle(1, 14) + " " + g.zelle(1, 15) + " " + g.zelle(1, 16), "9 0 9");
    // The other player's column stays empty.
    QCOMPARE(g.zelle(2, 3), QString());
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));
    QCOMPARE(int(g.S.Zeile), 3);
    QCOMPARE(g.status(), (QStringList{"Runde 1", "Spieler: Anna", "Versuch 1"}));
    QCOMPARE(g.O.wuerfelnAufrufe, 1);
}

void GameFlowTest::refusedPickKeepsTheTurn() {
    Partie g;
    g.neu({"Anna"});
    g.log();

    g.waehle(15, Wuerfe[1]); // a sum row
    // The roll button is disabled before any box is shown.
    QVERIFY(Vor(g.log(), "Sperre(Wuerfeln)", Belegt));
    // A refused pick keeps the turn open but ends the rolling: the button stays visible and
    // disabled after the first roll.
    QCOMPARE(Zustand(g.O), (Knoepfe{true, false, false, true}));

    // The screen takes its answers to questions from this queue; false declines.
    g.O.bestaetigungen = {false};
    g.waehle(6, Wuerfe[1]); // no six: declined
    QVERIFY(Vor(g.log(), "Sperre(Wuerfeln)", Frage));
    QCOMPARE(Zustand(g.O), (Knoepfe{true, false, false, true}));
    // Declining writes neither the row nor a sum.
    QCOMPARE(g.zelle(1, 6), QString());
    QCOMPARE(g.zelle(1, 14), QString());

    g.waehle(1, Wuerfe[1]);
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));
    QCOMPARE(g.zelle(1, 1), "3");
}

void GameFlowTest::nextPlayerCalls() {
    Partie g;
    g.neu({"Anna", "Bernd"});
    g.waehle(1, Wuerfe[1]);
    g.log();
    g.weiter();
    // All five are marked before the turn's first roll.
    QVERIFY(Vor(g.log(), "MarkiereAlle", "Wuerfeln"));
    QCOMPARE(g.status(), (QStringList{"Runde: 1", "Spieler: Bernd", "Versuch: 1"}));
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, true}));
    QCOMPARE(g.O.wuerfelnAufrufe, 2);
    QCOMPARE(g.O.markiereAlleAufrufe, 1);

    // Into the last turn of the game: the next-player button is disabled at its start.
    for (int runde = 1; runde <= 12; ++runde) {
        // The loop starts with Bernd in round 1. Each pass plays his turn and then Anna's in the
        // next round, and the last pass stops after Bernd, which leaves Anna at the start of round
        // 13 with only row 13 open.
        g.zug(runde); // Bernd
        if (runde < 12) {
            g.zug(runde + 1); // Anna, a round ahead
        }
    }
    QCOMPARE(int(g.S.Runde), 13);
    QCOMPARE(int(g.S.Spieler), 1);
    // Round 13 alone does not disable the next-player button, because Bernd still has a turn to
    // come.
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, true}));
    g.waehle(13, Wuerfe[13]);
    g.log();
    g.weiter();
    QVERIFY(Vor(g.log(), "MarkiereAlle", "Wuerfeln"));
    QCOMPARE(g.status(), (QStringList{"Runde: 13", "Spieler: Bernd", "Versuch: 1"}));
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, false}));
}

// The steps lead to a certain state and the buttons say what that state looks like, so each row
// first proves that it starts from where its name claims.
void GameFlowTest::newGameResetsTheButtons_data() {
    QTest::addColumn<Schritt>("vorher");
    QTest::addColumn<Knoepfe>("knoepfe");

    // Two players take one turn each in rounds 1 to 12. In round 13 only Anna plays, which leaves
    // Bernd at the start of the last turn with row 13 open.
    const Schritt bisZumLetztenZug = [](Partie& g) {
        for (int runde = 1; runde <= 13; ++runde) {
            g.zug(runde);
            if (runde < 13) {
                g.zug(runde);
            }
        }
    };
    QTest::newRow("right after a new game")
        << Schritt([](Partie&) {}) << Knoepfe{true, true, false, true};
    QTest::newRow("after three rolls") << Schritt([](Partie& g) {
        g.wuerfle();
        g.wuerfle();
    }) << Knoepfe{true, false, false, true};
    QTest::newRow("after a refused pick")
        << Schritt([](Partie& g) { g.waehle(14, Wuerfe[1]); }) << Knoepfe{true, false, false, true};
    QTest::newRow("after a scored pick")
        << Schritt([](Partie& g) { g.waehle(1, Wuerfe[1]); }) << Knoepfe{false, true, true, true};
    QTest::newRow("in the game's last turn")
        << bisZumLetztenZug << Knoepfe{true, true, false, false};
    // Captures the other step by value, since the table row is used after this function has
    // returned.
    QTest::newRow("at the end of a game") << Schritt([bisZumLetztenZug](Partie& g) {
        bisZumLetztenZug(g);
        g.waehle(13, Wuerfe[13]);
    }) << Knoepfe{false, true, true, false};
}

void GameFlowTest::newGameResetsTheButtons() {
    QFETCH(Schritt, vorher);
    QFETCH(Knoepfe, knoepfe);

    Partie g;
    g.neu({"Anna", "Bernd"});
    vorher(g);
    // Without this check a row could pass from a state that needed no reset.
    QCOMPARE(Zustand(g.O), knoepfe);

    g.neu({"Clara"});
    QCOMPARE(Zustand(g.O), (Knoepfe{true, true, false, true}));
    QCOMPARE(g.status(), (QStringList{"Runde 1", "Spieler: Clara", "Versuch 1"}));
    QCOMPARE(int(g.S.Spielerzahl), 1);
    QCOMPARE(int(g.S.Runde), 1);
    QCOMPARE(int(g.S.Spieler), 1);
    QCOMPARE(int(g.S.Versuch), 1);

    // The new game's first pick counts.
    g.waehle(12, Wuerfe[12]);
    // Shows that the mark of an already scored turn was cleared too; otherwise this pick would be
    // ignored.
    QCOMPARE(g.zelle(1, 12), "50");
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));
}

void GameFlowTest::columnsAbovePlayerCountKeepEarlierGame() {
    Partie g;
    g.neu({"Anna", "Bernd", "Clara"});
    // With three players these are three turns of round 1, so each player has one filled row.
    g.zug(1);
    g.zug(2);
    g.zug(3);
    const QString bernd = Spalte(g.S.Wertung[2]);
    const QString clara = Spalte(g.S.Wertung[3]);

    g.neu({"Dora"});
    // The new game has one player and empties only that column of the score sheet.
    QCOMPARE(Spalte(g.S.Wertung[2]), bernd);
    QCOMPARE(Spalte(g.S.Wertung[3]), clara);
    TWertung frisch;
    SpalteLeeren(frisch);
    QCOMPARE(Spalte(g.S.Wertung[1]), Spalte(frisch));
    // The grid, though, is emptied in every player column.
    for (int p = 1; p <= 3; ++p) {
        for (int z = 1; z <= 16; ++z) {
            QCOMPARE(g.zelle(p, z), QString());
        }
    }
    QCOMPARE(g.zelle(2, 0), QString());
}

// The last roll, the picked row and its 15 points outlast a new game. Code that reads them has to
// allow for values from the game before.
void GameFlowTest::newGameKeepsRollRowAndPoints() {
    Partie g;
    g.neu({"Anna"});
    g.waehle(5, Wuerfe[5]);
    QCOMPARE(int(g.S.Punkte), 15);
    g.neu({"Bernd"});
    QCOMPARE(g.S.Wurf, Wuerfe[5]);
    QCOMPARE(int(g.S.Zeile), 5);
    QCOMPARE(int(g.S.Punkte), 15);
}

void GameFlowTest::onePickPerTurn() {
    Partie g;
    g.neu({"Anna", "Bernd"});
    g.waehle(4, Wuerfe[4]);
    const QString anna = Spalte(g.S.Wertung[1]);
    // A copy of all cells, so that a change anywhere in the grid is noticed below.
    const auto zellen = g.O.zellen;
    g.log();

    // Another open row, the filled row, a sum row, and a pick that would ask: all ignored.
    g.waehle(12, Wuerfe[12]);
    g.waehle(4, Wuerfe[4]);
    g.waehle(16, Wuerfe[4]);
    // A roll of ones has no two in it, so in an open turn this pick would ask for confirmation.
    g.waehle(2, W(1, 1, 1, 1, 1));
    // An empty log means that the ignored picks did not even disable the roll button again.
    QCOMPARE(g.log(), QStringList{});
    QCOMPARE(Spalte(g.S.Wertung[1]), anna);
    QVERIFY(g.O.zellen == zellen);
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));

    // The next turn takes a pick again.
    g.weiter();
    g.waehle(12, Wuerfe[12]);
    QCOMPARE(g.zelle(2, 12), "50");
    QCOMPARE(g.zelle(1, 12), QString());
}

void GameFlowTest::keyboardWalkOffersEachRow() {
    // Stepping down from row 1 to row 4 offers the roll to rows 2, 3 and 4 in turn: row 2
    // asks (declined), row 3 scores, and row 4 comes after the turn's pick.
    Partie g;
    g.neu({"Anna"});
    g.O.bestaetigungen = {false};
    g.log();
    for (int zeile = 2; zeile <= 4; ++zeile) {
        // This roll has no two, three threes worth 9, and one four. Row 4 could score 4 but must
        // stay empty, because row 3 has used up the turn.
        g.waehle(zeile, W(3, 3, 3, 4, 5));
    }
    const QStringList log = g.log();
    QVERIFY(Vor(log, "Sperre(Wuerfeln)", Frage));
    QCOMPARE(log.filter("Bestaetigen(").size(), 1);
    QCOMPARE(log.filter("Sperre(Wuerfeln)").size(), 2); // the third pick is ignored
    QCOMPARE(g.zelle(1, 2), QString());
    QCOMPARE(g.zelle(1, 3), "9");
    QCOMPARE(g.zelle(1, 4), QString());
    QCOMPARE(g.zelle(1, 14) + " " + g.zelle(1, 15) + " " + g.zelle(1, 16), "9 0 9");
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));
    // The single prepared answer was used, so exactly the one question for row 2 was asked.
    QVERIFY(g.O.bestaetigungen.empty());
}

void GameFlowTest::unreadableEntryLeavesTheTurnOpen() {
    Partie g;
    g.neu({"Anna"});
    // Fills row 12 with 50 and row 3 with 9, which makes the next five of a kind a further one and
    // row 3 a filled row.
    g.zug(12);
    g.zug(3);
    const QString vorher = Spalte(g.S.Wertung[1]);
    const auto zellen = g.O.zellen;
    g.log();

    // Two blanks are what the dialog's field hands back when nothing was typed.
    g.O.spalten = {"  "};
    try {
        g.waehle(12, W(2, 2, 2, 2, 2));
        // Reached only if no exception comes. The handler lets it pass to its caller, so whoever
        // calls it has to be ready for it.
        QFAIL("the unreadable entry did not escape");
    } catch (const KeinIntegerwert& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString::fromUtf8("'  ' ist kein gültiger Integerwert"));
    }
    QVERIFY(Vor(g.log(), "Sperre(Wuerfeln)", "Streichen"));
    // The roll button was disabled before the entry was read and stays so, but the turn is not
    // scored and another pick is possible.
    QCOMPARE(Zustand(g.O), (Knoepfe{true, false, false, true}));
    // Neither the bonus nor a row may be written before a readable entry exists.
    QCOMPARE(Spalte(g.S.Wertung[1]), vorher);
    QVERIFY(g.O.zellen == zellen);
    QVERIFY(g.O.spalten.empty());

    // The player picks again, and row 12 asks from the beginning.
    g.O.spalten = {"3 ", "13"};
    g.waehle(12, W(2, 2, 2, 2, 2));
    const QStringList log = g.log();
    // "3 " names a filled row and leads to the message and a second request; 13 is then crossed
    // out.
    QCOMPARE(log.filter("Streichen").size(), 2);
    QVERIFY(Vor(log, Belegt, "Zelle(1,13)=---"));
    QCOMPARE(g.zelle(1, 12), "50");
    QCOMPARE(g.zelle(1, 13), "---");
    // The bonus of 100 is added and the crossed-out row counts 0: 50 + 9 + 0 + 100 = 159.
    QCOMPARE(g.zelle(1, 14) + " " + g.zelle(1, 15) + " " + g.zelle(1, 16), "9 100 159");
    QCOMPARE(Zustand(g.O), (Knoepfe{false, true, true, true}));
    QVERIFY(g.O.spalten.empty());
}

// Pairs a state with a request that its buttons do not offer. Such a request can still reach the
// handlers, so they have to refuse it themselves.
void GameFlowTest::requestsTheGameDoesNotOffer_data() {
    QTest::addColumn<Schritt>("vorher");
    QTest::addColumn<Schritt>("anfrage");

    const Schritt nichts = [](Partie&) {};
    const Schritt neu = [](Partie& g) { g.neu({"Anna", "Bernd"}); };
    const Schritt wuerfeln = [](Partie& g) { g.wuerfle(); };
    const Schritt weiter = [](Partie& g) { g.weiter(); };
    // Plays one player to the last pick and does not go on after it, since the game is over then.
    const Schritt bisZumEnde = [](Partie& g) {
        g.neu({"Anna"});
        for (int runde = 1; runde <= 13; ++runde) {
            g.waehle(runde, Wuerfe[runde]);
            if (runde < 13) {
                g.weiter();
            }
        }
    };

    QTest::newRow("a roll before the first game") << nichts << wuerfeln;
    QTest::newRow("the next player before the first game") << nichts << weiter;
    QTest::newRow("a pick before the first game")
        << nichts << Schritt([](Partie& g) { g.waehle(1, Wuerfe[1]); });
    QTest::newRow("a fourth roll") << Schritt([neu](Partie& g) {
        neu(g);
        g.wuerfle();
        g.wuerfle();
    }) << wuerfeln;
    QTest::newRow("a roll after a refused pick") << Schritt([neu](Partie& g) {
        neu(g);
        g.waehle(14, Wuerfe[1]);
    }) << wuerfeln;
    QTest::newRow("a roll after the turn's pick") << Schritt([neu](Partie& g) {
        neu(g);
        g.waehle(1, Wuerfe[1]);
    }) << wuerfeln;
    QTest::newRow("the next player before the pick") << neu << weiter;
    // The first call starts Bernd's turn. The second comes before he has picked and must not skip
    // him.
    QTest::newRow("the next player twice") << Schritt([neu](Partie& g) {
        neu(g);
        g.waehle(1, Wuerfe[1]);
        g.weiter();
    }) << weiter;
    QTest::newRow("the next player after the game's last pick") << bisZumEnde << weiter;
    QTest::newRow("a roll after the game's last pick") << bisZumEnde << wuerfeln;
}

void GameFlowTest::requestsTheGameDoesNotOffer() {
    QFETCH(Schritt, vorher);
    QFETCH(Schritt, anfrage);

    Partie g;
    vorher(g);
    // Taken before the request, together with Anna's column, to compare the state, the screen and
    // the points afterwards.
    const QString jetzt = Jetzt(g);
    const QString anna = Spalte(g.S.Wertung[1]);
    g.log();

    anfrage(g);
    // A refused request makes no call at all to the screen, so it shows no message either.
    QCOMPARE(g.log(), QStringList{});
    QCOMPARE(Jetzt(g), jetzt);
    QCOMPARE(Spalte(g.S.Wertung[1]), anna);
}

void GameFlowTest::anyOrderKeepsTheCounters() {
    // Requests in any order, as fast hands or a confused window might send them: the counters
    // stay in range, a turn ends only after its pick, and no turn scores two rows.
    std::mt19937 zufall(7);
    // Gives 0 to n - 1. The standard fixes the output of mt19937 for a seed, and taking the
    // remainder directly keeps the sequence the same on all platforms, which a standard
    // distribution would not promise.
    const auto bis = [&zufall](int n) { return static_cast<int>(zufall() % unsigned(n)); };
    // Counts rows from 0 upwards as filled, so crossed-out rows are included and open ones at -1
    // are not.
    const auto gefuellt = [](const Spielstand& S) {
        int n = 0;
        for (int p = 1; p <= S.Spielerzahl; ++p) {
            for (int z = 1; z <= 13; ++z) {
                n += S.Wertung[p].Zeilen[z] >= 0 ? 1 : 0;
            }
        }
        return n;
    };
    Partie g;
    // Number of filled rows when the current turn began, the base for the limit of one more row
    // per turn.
    int amZugbeginn = 0;
    int partien = 0;
    for (int schritt = 0; schritt < 20000; ++schritt) {
        // Refilled before each request so that a pick finds answers ready. The row entries are
        // many because one pick can ask again and again until an open row is named.
        while (g.O.bestaetigungen.size() < 4) {
            g.O.bestaetigungen.push_back(bis(2) == 0);
        }
        while (g.O.spalten.size() < 64) {
            g.O.spalten.push_back(std::to_string(1 + bis(16)));
        }
        // Remembered before the request, as the checks below compare the turn before it with the
        // turn after it.
        const int spieler = g.S.Spieler;
        const int runde = g.S.Runde;
        const bool gewertet = g.S.Gewertet;
        // True at steps 1, 3001 and so on up to 18001, which makes seven games. Step 0 is left for
        // a request before the first game.
        if (schritt % 3000 == 1) {
            g.neu({"Anna", "Bernd", "Clara"});
            amZugbeginn = 0;
            ++partien;
            // A new game sets the counters back, so the checks on moving forward do not apply to
            // it.
            continue;
        }
        // Rolling and going on get one case each out of four, and the other two are picks, so
        // about half of the requests try to score.
        switch (bis(4)) {
        case 0:
            g.wuerfle();
            break;
        case 1:
            g.weiter();
            break;
        default: {
            TWurf wurf;
            // About one pick in four shows five sixes. Random dice would do so far too rarely to
            // reach the cross-out path.
            const bool fuenf = bis(4) == 0;
            for (auto& w : wurf) {
                w = static_cast<std::uint8_t>(fuenf ? 6 : 1 + bis(6));
            }
            g.waehle(1 + bis(16), wurf);
            break;
        }
        }
        if (partien == 0) {
            QCOMPARE(g.O.log.size(), std::size_t(0)); // nothing before the first game
            continue;
        }
        const QByteArray wo = Jetzt(g).toUtf8();
        QVERIFY2(g.S.Runde >= 1 && g.S.Runde <= 13, wo);
        QVERIFY2(g.S.Versuch >= 1 && g.S.Versuch <= 3, wo);
        QVERIFY2(g.S.Spieler >= 1 && g.S.Spieler <= g.S.Spielerzahl, wo);
        // Going from player 3 to player 1 raises the round, so either value can show that the turn
        // has changed.
        if (g.S.Spieler != spieler || g.S.Runde != runde) {
            // The turn went on by exactly one player, and only after a scored pick.
            QVERIFY2(gewertet, wo);
            // Numbers the turns through the game with three players: round 1, player 3 is turn 3
            // and round 2, player 1 is turn 4, so the difference must be exactly 1.
            QCOMPARE((g.S.Runde - 1) * 3 + g.S.Spieler, (runde - 1) * 3 + spieler + 1);
            amZugbeginn = gefuellt(g.S);
        }
        // Holds for a further five of a kind too, where the crossed-out row is the one that gets
        // filled.
        QVERIFY2(gefuellt(g.S) - amZugbeginn <= 1, wo);
        g.O.log.clear();
    }
    QVERIFY(partien >= 6);
}

// A roll's faces are decided by the game as the roll starts, for the marked dice only, from its
// own seeded source; the stop takes them, and clears every mark and red.
void GameFlowTest::theGameDecidesTheFaces() {
    Partie g;
    ZufallSaeen(g.S, 12345);
    g.neu({"Anna"});
    for (std::size_t i = 0; i < 5; ++i) {
        QVERIFY(g.O.ziele[i] >= 1 && g.O.ziele[i] <= 6);
    }
    QCOMPARE(g.O.ziele, g.S.Ziel);
    RxDice1Stop(g.S, g.O, g.S.Ziel);
    QCOMPARE(g.S.Wurf, g.S.Ziel);
    const TWurf erster = g.S.Wurf;

    RxDice1Click(g.S, g.O, 2);
    RxDice1Click(g.S, g.O, 4);
    RxDice1Click(g.S, g.O, 4);
    RxDice1Click(g.S, g.O, 5);
    QCOMPARE(g.O.rot, (std::array<bool, 5>{false, true, false, false, true}));
    QCOMPARE(g.S.Markiert, g.S.Rot);
    g.wuerfle();
    QCOMPARE(g.O.ziele[0], std::uint8_t(0));
    QVERIFY(g.O.ziele[1] != 0);
    QCOMPARE(g.O.ziele[3], std::uint8_t(0));
    QVERIFY(g.O.ziele[4] != 0);
    QCOMPARE(g.S.Ziel[0], erster[0]);
    RxDice1Stop(g.S, g.O, g.S.Ziel);
    QCOMPARE(g.S.Markiert, (std::array<bool, 5>{}));
    QCOMPARE(g.O.rot, (std::array<bool, 5>{}));

    // The same seed, the same faces.
    Partie h;
    ZufallSaeen(h.S, 12345);
    h.neu({"Anna"});
    QCOMPARE(h.S.Ziel, erster);
}

// Runs without an application object, which is enough because the fake screen replaces all
// widgets.
QTEST_APPLESS_MAIN(GameFlowTest)
#include "tst_game_flow.moc"
