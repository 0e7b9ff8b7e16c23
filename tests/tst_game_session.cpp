#include "game/game_session.h"

#include "support/fake_screen.h"
#include "support/game_fixtures.h"

#include <QtTest>

#include <deque>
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
    // Loads the dice: the game's decided faces are these, at rest.
    void wurf(const TWurf& w) {
        S().Wurf = w;
        S().Ziel = w;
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
    void nothingChangesUnderAnOpenQuestion();
    void theLastPickEndsTheGame();
    void aResumedGameStartsItsTurnAtRest();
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
    t.sitzung.Waehlen(14);
    t.sitzung.Waehlen(4);
    QCOMPARE(computer.gefragt,
             (QStringList{"Die Spalte ist schon belegt!",
                          "Sind Sie sicher, daß Sie die Spalte streichen wollen?"}));
    QCOMPARE(t.O.calls("Bestaetigen").size(), std::size_t{0});
    QCOMPARE(t.O.calls("Information").size(), std::size_t{0});
    QCOMPARE(t.S().Wertung[2].Zeilen[4], 0);

    // The cross-out entry of an extra five of a kind too.
    t.sitzung.Naechster();
    t.alleStoppen();
    t.wurf(W(4, 4, 4, 4, 4));
    t.O.bestaetigungen = {};
    t.sitzung.Waehlen(12);
    t.sitzung.Naechster();
    t.alleStoppen();
    t.wurf(W(4, 4, 4, 4, 4));
    computer.bestaetigungen = {};
    t.sitzung.Waehlen(12);
    t.sitzung.Naechster();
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
    t.sitzung.Waehlen(12);
    QCOMPARE(computer.gefragt, QStringList{"Spalte"});
    QCOMPARE(t.O.calls("Spalte").size(), std::size_t{0});
    QCOMPARE(t.S().Wertung[2].Zeilen[13], 0);
    QCOMPARE(t.S().Wertung[2].Bonus, 100);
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

QTEST_APPLESS_MAIN(GameSessionTest)
#include "tst_game_session.moc"
