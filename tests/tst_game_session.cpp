#include "game/game_session.h"
#include "game/row_rules.h"
#include "game/saved_game.h"

#include "support/fake_screen.h"
#include "support/game_fixtures.h"

#include <QtTest>

#include <deque>
#include <functional>
#include <string>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// Everything a listener is told, as one line each.
class Ohr : public SpielZuhoerer {
public:
    const Spielsitzung* sitzung = nullptr;
    QStringList gehoert;
    // The session's view of the moment at each change: rolling, question open.
    QStringList beiAenderung;

    QStringList take() { return std::exchange(gehoert, {}); }

    void gameStarted(bool resumed) override { gehoert << (resumed ? "resumed" : "started"); }
    void turnStarted() override { gehoert << "turn"; }
    void rollStarted() override { gehoert << "roll"; }
    void dieStopped(int Nr) override { gehoert << QString("stop %1").arg(Nr); }
    void rollEnded(bool moved) override { gehoert << (moved ? "rolled" : "unmoved"); }
    void dieMarked(int Nr, bool marked) override {
        gehoert << QString("die %1 %2").arg(Nr).arg(marked ? "marked" : "unmarked");
    }
    void questionAsked() override { gehoert << "asked"; }
    void questionAnswered() override { gehoert << "answered"; }
    void pickScored(int Zeile) override { gehoert << QString("scored %1").arg(Zeile); }
    void pickRefused(int Zeile) override { gehoert << QString("refused %1").arg(Zeile); }
    void pickTakenBack(int Zeile) override { gehoert << QString("taken back %1").arg(Zeile); }
    void gameEnded() override { gehoert << "end"; }
    void changed() override {
        gehoert << "changed";
        beiAenderung << QString("%1 %2").arg(sitzung->Rollt()).arg(sitzung->FrageOffen());
    }
};

// A seat's own answers, in place of the screen's boxes.
class Sitzantworten : public Fragen {
public:
    std::deque<bool> bestaetigungen;
    std::deque<std::string> spalten;
    QStringList gefragt;

    std::string FrageSpalte() override {
        gefragt << "Spalte";
        return take(spalten);
    }
    void ZeigeInformation(const std::string& Text) override {
        gefragt << QString::fromStdString(Text);
    }
    bool FrageBestaetigung(const std::string& Text) override {
        gefragt << QString::fromStdString(Text);
        return take(bestaetigungen);
    }

private:
    template <typename T> static T take(std::deque<T>& q) {
        if (q.empty()) {
            qFatal("a seat was asked more than it was scripted to answer");
        }
        T a = q.front();
        q.pop_front();
        return a;
    }
};

// A session on the recording screen, with one listener.
struct Tisch {
    FakeScreen O;
    Spielsitzung sitzung;
    Ohr ohr;

    Tisch() {
        sitzung.setScreen(O);
        ohr.sitzung = &sitzung;
        sitzung.addListener(ohr);
        sitzung.Saeen(7);
    }
    Spielstand& S() { return sitzung.Spiel(); }
    void neu(std::initializer_list<std::string> namen) {
        O.namen.push_back(Namen(namen));
        sitzung.Neu();
    }
    // Every die that rolls stops, left to right, each reporting what the screen shows.
    void alleStoppen(const TWurf& gezeigt = W(1, 1, 1, 1, 1)) {
        const TWurf ziele = O.ziele;
        for (int nr = 1; nr <= 5; ++nr) {
            if (ziele[static_cast<std::size_t>(nr - 1)] != 0) {
                sitzung.WuerfelGestoppt(nr, gezeigt);
            }
        }
    }
    // Loads the dice: the game's decided faces are these, at rest, and shown.
    void wurf(const TWurf& w) {
        S().Wurf = w;
        S().Ziel = w;
        O.augen = w;
    }
    // A whole turn of the current player: the pick of the row with the roll, then "nächster".
    void zug(int zeile, const TWurf& w) {
        alleStoppen();
        wurf(w);
        O.bestaetigungen = {true};
        sitzung.Waehlen(zeile);
        sitzung.Naechster();
    }
    // Every item of the game, as the kept file has it, and what the screen shows.
    QString alles() {
        QString shown;
        for (const auto& [cell, text] : O.zellen) {
            shown += QString("%1,%2=%3;").arg(cell.first).arg(cell.second).arg(text.c_str());
        }
        for (const std::string& st : O.status) {
            shown += QString::fromStdString(st) + ";";
        }
        shown += QString("roll %1 %2 next %3 %4;")
                     .arg(O.wuerfelnSichtbar)
                     .arg(O.wuerfelnAktiv)
                     .arg(O.naechsterSichtbar)
                     .arg(O.naechsterAktiv);
        for (std::size_t i = 0; i < 5; ++i) {
            shown += QString("%1%2%3 ").arg(O.augen[i]).arg(O.markiert[i]).arg(O.rot[i]);
        }
        return QString::fromStdString(SpielstandText({S(), 1, 1})) + shown;
    }
};

} // namespace

class GameSessionTest : public QObject {
    Q_OBJECT
private slots:
    void aTurnIsToldInOrder();
    void theFacesScoredAreTheDecidedOnes();
    void noPickWhileDiceRoll();
    void aRollThatMovesNoDieEndsAtOnce();
    void picksAreToldWithTheirOutcome();
    void theSeatsAnswersTakeThePicksQuestions();
    void eachSeatTakesItsOwnDriversRequests();
    void nothingChangesUnderAnOpenQuestion();
    void theLastPickEndsTheGame();
    void aResumedGameStartsItsTurnAtRest();
    void aPickIsTakenBack_data();
    void aPickIsTakenBack();
    void onlyTheTurnsLastPickIsTakenBack();
};

void GameSessionTest::aTurnIsToldInOrder() {
    Tisch t;
    t.neu({"Anna", "Bert"});
    QCOMPARE(t.ohr.take(), (QStringList{"started", "turn", "roll", "changed"}));
    QVERIFY(t.sitzung.Rollt());

    // Each stop is told; the roll ends with the last of the five.
    t.alleStoppen();
    QCOMPARE(t.ohr.take(),
             (QStringList{"stop 1", "changed", "stop 2", "changed", "stop 3", "changed", "stop 4",
                          "changed", "stop 5", "rolled", "changed"}));
    QVERIFY(!t.sitzung.Rollt());

    t.sitzung.WuerfelKlick(2);
    t.sitzung.WuerfelKlick(2);
    t.sitzung.WuerfelKlick(4);
    QCOMPARE(t.ohr.take(), (QStringList{"die 2 marked", "changed", "die 2 unmarked", "changed",
                                        "die 4 marked", "changed"}));

    t.sitzung.Wuerfeln();
    QCOMPARE(t.ohr.take(), (QStringList{"roll", "changed"}));
    QCOMPARE(t.O.ziele[0], std::uint8_t{0});
    QVERIFY(t.O.ziele[3] != 0);
    t.alleStoppen();
    QCOMPARE(t.ohr.take(), (QStringList{"stop 4", "rolled", "changed"}));

    t.wurf(W(2, 2, 2, 3, 4));
    t.sitzung.Waehlen(2);
    QCOMPARE(t.ohr.take(), (QStringList{"scored 2", "changed"}));
    t.sitzung.Naechster();
    QCOMPARE(t.ohr.take(), (QStringList{"turn", "roll", "changed"}));
    QCOMPARE(int(t.S().Spieler), 2);
}

void GameSessionTest::theFacesScoredAreTheDecidedOnes() {
    // A screen that reports other faces than the game decided changes nothing of the roll:
    // at the last stop the roll is the decided one.
    Tisch t;
    t.neu({"Anna"});
    const TWurf ziel = t.S().Ziel;
    t.alleStoppen(W(6, 6, 6, 6, 6));
    QCOMPARE(t.S().Wurf, ziel);

    // While some dice roll, a stop takes the faces that those show on their way.
    t.sitzung.WuerfelKlick(1);
    t.sitzung.WuerfelKlick(5);
    t.sitzung.Wuerfeln();
    const TWurf neu = t.S().Ziel;
    t.sitzung.WuerfelGestoppt(1, W(3, 4, 4, 4, 2));
    QCOMPARE(t.S().Wurf, W(neu[0], ziel[1], ziel[2], ziel[3], 2));
    QVERIFY(t.sitzung.Rollt());
    t.sitzung.WuerfelGestoppt(5, W(3, 4, 4, 4, 2));
    QCOMPARE(t.S().Wurf, neu);
}

void GameSessionTest::noPickWhileDiceRoll() {
    Tisch t;
    t.neu({"Anna"});
    t.alleStoppen();
    t.sitzung.WuerfelKlick(1);
    t.sitzung.Wuerfeln();
    QVERIFY(t.sitzung.Rollt());
    t.O.takeLog();
    t.ohr.take();
    t.sitzung.Waehlen(6);
    t.sitzung.Waehlen(14);
    QCOMPARE(t.O.takeLog(), std::vector<std::string>{});
    QCOMPARE(t.ohr.take(), (QStringList{"changed", "changed"}));
    QVERIFY(t.O.wuerfelnSichtbar && t.O.wuerfelnAktiv && !t.O.naechsterSichtbar);
    QCOMPARE(t.O.zelle(1, 6), std::string());

    // Once the dice stand, the roll may go on or the pick be made.
    t.alleStoppen();
    t.sitzung.Wuerfeln();
    QCOMPARE(int(t.S().Versuch), 3);
    t.alleStoppen();
    t.wurf(W(6, 6, 6, 1, 2));
    t.sitzung.Waehlen(6);
    QCOMPARE(t.O.zelle(1, 6), std::string("18"));
    QVERIFY(!t.O.wuerfelnSichtbar && t.O.naechsterSichtbar && t.O.naechsterAktiv);
}

void GameSessionTest::aRollThatMovesNoDieEndsAtOnce() {
    Tisch t;
    t.neu({"Anna"});
    t.alleStoppen();
    t.ohr.take();
    t.sitzung.Wuerfeln();
    QCOMPARE(int(t.S().Versuch), 2);
    QCOMPARE(t.ohr.take(), (QStringList{"roll", "unmoved", "changed"}));
    QVERIFY(!t.sitzung.Rollt());

    // A button the game does not offer rolls nothing and tells of no roll.
    t.sitzung.Wuerfeln();
    t.sitzung.Wuerfeln();
    QCOMPARE(int(t.S().Versuch), 3);
    t.ohr.take();
    t.sitzung.Wuerfeln();
    t.sitzung.Naechster();
    QCOMPARE(t.ohr.take(), (QStringList{"changed", "changed"}));
}

void GameSessionTest::picksAreToldWithTheirOutcome() {
    Tisch t;
    t.neu({"Anna"});
    t.alleStoppen();
    t.wurf(W(1, 2, 2, 4, 5));
    t.ohr.take();

    // A sum row is refused; a zero declined; a zero confirmed crosses the row out.
    t.sitzung.Waehlen(14);
    QCOMPARE(t.ohr.take(), (QStringList{"asked", "answered", "refused 14", "changed"}));
    t.O.bestaetigungen = {false, true};
    t.sitzung.Waehlen(6);
    QCOMPARE(t.ohr.take(), (QStringList{"asked", "answered", "refused 6", "changed"}));
    t.sitzung.Waehlen(6);
    QCOMPARE(t.ohr.take(), (QStringList{"asked", "answered", "scored 6", "changed"}));
    QCOMPARE(t.S().Wertung[1].Zeilen[6], 0);

    // After the turn's pick a further pick is no pick at all.
    t.sitzung.Waehlen(13);
    QCOMPARE(t.ohr.take(), (QStringList{"changed"}));
}

void GameSessionTest::theSeatsAnswersTakeThePicksQuestions() {
    // Player 2's seat answers for itself; the screen shows no box for it, but still one for
    // player 1.
    Tisch t;
    Sitzantworten computer;
    t.sitzung.setSeatAnswers(2, &computer);
    t.neu({"Anna", "Computer"});
    t.alleStoppen();
    t.wurf(W(1, 1, 3, 3, 5));
    t.O.bestaetigungen = {true};
    t.sitzung.Waehlen(6);
    QCOMPARE(t.O.calls("Bestaetigen").size(), std::size_t{1});
    t.sitzung.Naechster();
    t.alleStoppen();
    t.wurf(W(1, 1, 3, 3, 5));
    t.O.takeLog();
    computer.bestaetigungen = {true};
    t.sitzung.Waehlen(14, Fahrer::Computer);
    t.sitzung.Waehlen(4, Fahrer::Computer);
    QCOMPARE(computer.gefragt,
             (QStringList{"Die Spalte ist schon belegt!",
                          "Sind Sie sicher, daß Sie die Spalte streichen wollen?"}));
    QCOMPARE(t.O.calls("Bestaetigen").size(), std::size_t{0});
    QCOMPARE(t.O.calls("Information").size(), std::size_t{0});
    QCOMPARE(t.S().Wertung[2].Zeilen[4], 0);

    // The cross-out entry of an extra five of a kind too.
    t.sitzung.Naechster(Fahrer::Computer);
    t.alleStoppen();
    t.wurf(W(4, 4, 4, 4, 4));
    t.sitzung.Waehlen(12);
    t.sitzung.Naechster();
    t.alleStoppen();
    t.wurf(W(4, 4, 4, 4, 4));
    t.sitzung.Waehlen(12, Fahrer::Computer);
    t.sitzung.Naechster(Fahrer::Computer);
    t.alleStoppen();
    t.wurf(W(2, 2, 2, 2, 2));
    t.O.spalten = {"1"};
    t.sitzung.Waehlen(12);
    QCOMPARE(t.S().Wertung[1].Zeilen[1], 0);
    QCOMPARE(t.S().Wertung[1].Bonus, 100);
    t.sitzung.Naechster();
    t.alleStoppen();
    t.wurf(W(2, 2, 2, 2, 2));
    computer.spalten = {"13"};
    computer.gefragt.clear();
    t.O.takeLog();
    t.sitzung.Waehlen(12, Fahrer::Computer);
    QCOMPARE(computer.gefragt, QStringList{"Spalte"});
    QCOMPARE(t.O.calls("Spalte").size(), std::size_t{0});
    QCOMPARE(t.S().Wertung[2].Zeilen[13], 0);
    QCOMPARE(t.S().Wertung[2].Bonus, 100);
}

void GameSessionTest::eachSeatTakesItsOwnDriversRequests() {
    // During the computer's turn the person's clicks change nothing, and the computer acts
    // on no person's turn (a step left over from a game just replaced, say).
    Tisch t;
    Sitzantworten computer;
    t.sitzung.setSeatAnswers(2, &computer);
    t.neu({"Anna", "Computer"});
    t.alleStoppen();
    t.wurf(W(1, 2, 3, 4, 6));
    t.sitzung.WuerfelKlick(1, Fahrer::Computer);
    t.sitzung.Wuerfeln(Fahrer::Computer);
    t.sitzung.Waehlen(13, Fahrer::Computer);
    QVERIFY(!t.S().Markiert[0] && int(t.S().Versuch) == 1 && !t.S().Gewertet);
    t.sitzung.Waehlen(13);
    t.sitzung.Naechster(Fahrer::Computer);
    QCOMPARE(int(t.S().Spieler), 1);
    t.sitzung.Naechster();
    QCOMPARE(int(t.S().Spieler), 2);

    t.alleStoppen();
    t.wurf(W(1, 2, 3, 4, 6));
    const QString vorher = t.alles();
    t.ohr.take();
    t.sitzung.WuerfelKlick(1);
    t.sitzung.Wuerfeln();
    t.sitzung.Waehlen(13);
    t.sitzung.Naechster();
    t.sitzung.Zuruecknehmen();
    QCOMPARE(t.alles(), vorher);
    QCOMPARE(t.ohr.take(), QStringList{});

    t.sitzung.WuerfelKlick(1, Fahrer::Computer);
    t.sitzung.Wuerfeln(Fahrer::Computer);
    QCOMPARE(int(t.S().Versuch), 2);
    t.alleStoppen();
    t.sitzung.Waehlen(13, Fahrer::Computer);
    QVERIFY(t.S().Gewertet);
    QVERIFY(!t.sitzung.KannZuruecknehmen());
}

void GameSessionTest::nothingChangesUnderAnOpenQuestion() {
    // A change is told only once it is whole: never while a question is open or a die rolls
    // that the change did not start.
    Tisch t;
    t.neu({"Anna"});
    t.alleStoppen();
    t.wurf(W(1, 2, 2, 4, 5));
    t.ohr.beiAenderung.clear();
    t.O.bestaetigungen = {true};
    t.sitzung.Waehlen(6);
    QCOMPARE(t.ohr.beiAenderung, QStringList{"0 0"});

    // An unreadable cross-out entry ends the pick with its error, and the change is told.
    Tisch u;
    u.neu({"Anna"});
    u.alleStoppen();
    u.wurf(W(5, 5, 5, 5, 5));
    u.sitzung.Waehlen(12);
    u.sitzung.Naechster();
    u.alleStoppen();
    u.wurf(W(5, 5, 5, 5, 5));
    u.O.spalten = {"x"};
    u.ohr.take();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, u.sitzung.Waehlen(12));
    QCOMPARE(u.ohr.take(), (QStringList{"asked", "answered", "changed"}));
    QVERIFY(!u.sitzung.FrageOffen());
}

void GameSessionTest::theLastPickEndsTheGame() {
    Tisch t;
    t.neu({"Anna"});
    for (int zeile = 1; zeile <= 13; ++zeile) {
        t.alleStoppen();
        t.wurf(W(1, 2, 3, 4, 6));
        t.O.bestaetigungen = {true};
        t.sitzung.Waehlen(zeile);
        if (zeile < 13) {
            t.sitzung.Naechster();
        }
    }
    const QStringList gehoert = t.ohr.take();
    QCOMPARE(gehoert.mid(gehoert.size() - 3), (QStringList{"scored 13", "end", "changed"}));
    QCOMPARE(gehoert.count("end"), 1);
    QVERIFY(SpielBeendet(t.S()));
}

void GameSessionTest::aResumedGameStartsItsTurnAtRest() {
    Tisch t;
    t.neu({"Anna", "Bert"});
    Spielstand kept = t.S();
    kept.Wurf = W(2, 3, 4, 5, 6);
    kept.Ziel = kept.Wurf;
    kept.Spieler = 2;

    // The new session's dice rolled; the kept game's stand still.
    Tisch u;
    u.sitzung.Fortsetzen(kept);
    QCOMPARE(u.ohr.take(), (QStringList{"resumed", "turn"}));
    QVERIFY(!u.sitzung.Rollt());
    QCOMPARE(u.O.augen, kept.Wurf);
    u.sitzung.Waehlen(11);
    QCOMPARE(u.S().Wertung[2].Zeilen[11], 40);
}

using Aufbau = std::function<void(Tisch&)>;
Q_DECLARE_METATYPE(Aufbau)

void GameSessionTest::aPickIsTakenBack_data() {
    QTest::addColumn<Aufbau>("aufbau"); // up to the moment before the pick
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("gewertet"); // the pick scores
    QTest::addColumn<QStringList>("gefragt");

    // Player 1 of two, first roll, two dice marked: rolls left and marks to come back.
    const auto ersterWurf = [](const TWurf& w) {
        return Aufbau([w](Tisch& t) {
            t.neu({"Anna", "Bert"});
            t.alleStoppen();
            t.wurf(w);
            t.sitzung.WuerfelKlick(2);
            t.sitzung.WuerfelKlick(5);
        });
    };
    QTest::newRow("scored") << ersterWurf(W(1, 2, 3, 4, 6)) << 13 << true << QStringList{};
    QTest::newRow("crossed out after the question")
        << ersterWurf(W(1, 2, 3, 4, 6)) << 5 << true << QStringList{"true"};
    QTest::newRow("declined") << ersterWurf(W(1, 2, 3, 4, 6)) << 5 << false << QStringList{"false"};
    QTest::newRow("a sum row refused")
        << ersterWurf(W(1, 2, 3, 4, 6)) << 15 << false << QStringList{};
    QTest::newRow("a filled row refused") << Aufbau([](Tisch& t) {
        t.neu({"Anna"});
        t.zug(3, W(3, 3, 1, 2, 4));
        t.alleStoppen();
        t.wurf(W(3, 3, 3, 5, 6));
    }) << 3 << false << QStringList{};
    // Round 5: "Quintolo" holds 50 since round 1; a second five of a kind crosses out Einer.
    QTest::newRow("an extra five of a kind in round 5") << Aufbau([](Tisch& t) {
        t.neu({"Anna"});
        t.zug(12, W(6, 6, 6, 6, 6));
        t.zug(2, W(2, 2, 1, 3, 4));
        t.zug(3, W(3, 3, 1, 2, 4));
        t.zug(4, W(4, 4, 1, 2, 3));
        t.alleStoppen();
        t.sitzung.Wuerfeln();
        t.alleStoppen();
        t.wurf(W(5, 5, 5, 5, 5));
        t.O.spalten = {"1"};
        QCOMPARE(int(t.S().Runde), 5);
    }) << 12 << true << QStringList{};
}

void GameSessionTest::aPickIsTakenBack() {
    QFETCH(Aufbau, aufbau);
    QFETCH(int, zeile);
    QFETCH(bool, gewertet);
    QFETCH(QStringList, gefragt);

    Tisch t;
    aufbau(t);
    const QString vorher = t.alles();
    const int versuch = t.S().Versuch;
    const TWuerfelBits markiert = t.S().Markiert;
    QVERIFY(!t.sitzung.KannZuruecknehmen());
    t.O.bestaetigungen.clear();
    for (const QString& a : gefragt) {
        t.O.bestaetigungen.push_back(a == "true");
    }
    t.sitzung.Waehlen(zeile);
    QCOMPARE(t.S().Gewertet, gewertet);
    QVERIFY(t.O.bestaetigungen.empty() && t.O.spalten.empty());
    QVERIFY(t.alles() != vorher);
    QVERIFY(t.sitzung.KannZuruecknehmen());
    t.ohr.take();

    t.sitzung.Zuruecknehmen();
    QCOMPARE(t.alles().split(';'), vorher.split(';'));
    QCOMPARE(t.ohr.take(), (QStringList{QString("taken back %1").arg(zeile), "changed"}));
    QVERIFY(!t.sitzung.KannZuruecknehmen());

    // The turn plays on as if the pick had not been made: its rolls are left, and a pick
    // scores.
    if (versuch < 3) {
        t.sitzung.Wuerfeln();
        QCOMPARE(int(t.S().Versuch), versuch + 1);
        for (std::size_t i = 0; i < 5; ++i) {
            QCOMPARE(t.O.ziele[i] != 0, markiert[i]);
        }
        t.alleStoppen();
    }
    t.O.bestaetigungen = {true};
    t.sitzung.Waehlen(13);
    QVERIFY(t.S().Gewertet);
    QCOMPARE(t.S().Wertung[t.S().Spieler].Zeilen[13], BerechnePunkte(t.S().Wurf, 13));
}

void GameSessionTest::onlyTheTurnsLastPickIsTakenBack() {
    // Twice: the latest pick only, never the one before it.
    Tisch t;
    t.neu({"Anna", "Bert"});
    t.alleStoppen();
    t.wurf(W(1, 2, 3, 4, 6));
    t.sitzung.Waehlen(15);
    const QString nachAblehnung = t.alles();
    t.sitzung.Waehlen(13);
    t.sitzung.Zuruecknehmen();
    QCOMPARE(t.alles().split(';'), nachAblehnung.split(';'));
    t.sitzung.Zuruecknehmen();
    QCOMPARE(t.alles().split(';'), nachAblehnung.split(';'));
    QVERIFY(!t.sitzung.KannZuruecknehmen());

    // Not after "nächster".
    t.sitzung.Waehlen(13);
    t.sitzung.Naechster();
    QVERIFY(!t.sitzung.KannZuruecknehmen());
    const QString naechster = t.alles();
    t.sitzung.Zuruecknehmen();
    QCOMPARE(t.alles(), naechster);

    // Not a computer seat's pick.
    Sitzantworten computer;
    t.sitzung.setSeatAnswers(2, &computer);
    t.alleStoppen();
    t.wurf(W(1, 2, 3, 4, 6));
    t.sitzung.Waehlen(13, Fahrer::Computer);
    QVERIFY(t.S().Gewertet);
    QVERIFY(!t.sitzung.KannZuruecknehmen());
    t.sitzung.setSeatAnswers(2, nullptr);

    // Not a pick made before the game was resumed.
    const Spielstand nachWahl = t.S();
    Tisch u;
    u.sitzung.Fortsetzen(nachWahl);
    QVERIFY(!u.sitzung.KannZuruecknehmen());

    // Not the game's last pick.
    Tisch e;
    e.neu({"Anna"});
    for (int zeile = 1; zeile <= 12; ++zeile) {
        e.zug(zeile, W(1, 2, 3, 4, 6));
    }
    e.alleStoppen();
    e.wurf(W(1, 2, 3, 4, 6));
    e.sitzung.Waehlen(13);
    QVERIFY(SpielBeendet(e.S()));
    QVERIFY(!e.sitzung.KannZuruecknehmen());

    // Not while the dice roll.
    Tisch r;
    r.neu({"Anna"});
    r.alleStoppen();
    r.sitzung.Waehlen(15);
    QVERIFY(r.sitzung.KannZuruecknehmen());
    r.sitzung.Zuruecknehmen();
    r.sitzung.WuerfelKlick(1);
    r.sitzung.Wuerfeln();
    QVERIFY(r.sitzung.Rollt() && !r.sitzung.KannZuruecknehmen());
}

QTEST_APPLESS_MAIN(GameSessionTest)
#include "tst_game_session.moc"
