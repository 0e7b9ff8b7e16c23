#include "game/game_flow.h"
#include "game/strategy_advice.h"
#include "game/strategy_last_turn.h"
#include "tipp/built_in_strategy.h"

#include "support/fake_screen.h"
#include "support/game_fixtures.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace quintolo;
using namespace quintolo::test;

Q_DECLARE_METATYPE(TWurf)
Q_DECLARE_METATYPE(Lage)
Q_DECLARE_METATYPE(Sonderregel)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

namespace {

// A position with the given rows open.
Lage OffenNur(std::initializer_list<int> Zeilen, int Oben = 0, bool Quintolo50 = false) {
    Lage l;
    for (const int z : Zeilen) {
        l.Offen = static_cast<std::uint16_t>(l.Offen | 1u << z);
    }
    l.Oben = static_cast<std::uint8_t>(Oben);
    l.Quintolo50 = Quintolo50;
    return l;
}

const Lage Anfang{AlleZeilenOffen, 0, false};

const Strategie& Tabelle(Sonderregel R) {
    return R == Sonderregel::An ? EingebauteStrategie() : EingebauteStrategieOhneSonderregel();
}

QString Sechs(double Wert) {
    return QString::number(Wert, 'f', 6);
}

// The advice in a few words: "reroll 2 4 5", "pick 13", "pick 12, cross out 1".
QString Beschreibe(const Rat& R) {
    switch (R.Was) {
    case Rat::Art::Wuerfeln: {
        QString t = "reroll";
        for (int i = 0; i < 5; ++i) {
            t += R.Nochmal[static_cast<std::size_t>(i)] ? QString(" %1").arg(i + 1) : QString();
        }
        return t;
    }
    case Rat::Art::Zeile:
        return R.WeitererQuintolo ? QString("pick 12, cross out %1").arg(R.Streichen)
                                  : QString("pick %1").arg(R.Zeile);
    case Rat::Art::Naechster:
        return "next player";
    case Rat::Art::Ende:
        return "game over";
    }
    return {};
}

// 1 - (5/6)^n: the chance that n dice rolled one after the other show a given face at least once.
double Mindestens1(int n) {
    return 1.0 - std::pow(5.0 / 6.0, n);
}

// Plays a whole game of one computer seat by the advice, through the game's handlers, the faces
// as the game's own random source decides them; the final total. A zero score is confirmed,
// the cross-out entry is the advised row; every advised pick must be accepted at once.
std::int32_t AlleinSpielen(const Strategie& Strategie, std::uint64_t Saat) {
    Spielstand S;
    FakeScreen O;
    O.namen.push_back(Namen({"Rechner"}));
    ZufallSaeen(S, Saat);
    mnuNeuClick(S, O);
    RxDice1Stop(S, O, S.Ziel);
    for (int schritte = 0; schritte < 13 * 5; ++schritte) {
        const Rat rat = Raten(Strategie, S);
        switch (rat.Was) {
        case Rat::Art::Wuerfeln:
            for (int nr = 1; nr <= 5; ++nr) {
                if (rat.Nochmal[static_cast<std::size_t>(nr - 1)]) {
                    RxDice1Click(S, O, nr);
                }
            }
            btnWuerfelnClick(S, O);
            RxDice1Stop(S, O, S.Ziel);
            break;
        case Rat::Art::Zeile:
            O.bestaetigungen = {true};
            O.spalten = {std::to_string(rat.Streichen)};
            StringGrid1Click(S, O, rat.Zeile);
            if (!S.Gewertet || !O.calls("Information").empty() ||
                O.calls("Streichen").size() != (rat.WeitererQuintolo && rat.Streichen ? 1u : 0u)) {
                return -1;
            }
            O.log.clear();
            break;
        case Rat::Art::Naechster:
            btnNaechsterClick(S, O);
            RxDice1Stop(S, O, S.Ziel);
            break;
        case Rat::Art::Ende:
            return S.Wertung[1].Summe;
        }
    }
    return -1;
}

// The game's last turn for player n of n, only "Chance" open, 122 points so far.
Spielstand LetzteRunde(int Spieler, const TWurf& Wurf, int Versuch) {
    Spielstand S;
    S.Spielerzahl = static_cast<std::uint8_t>(Spieler);
    S.Spieler = static_cast<std::uint8_t>(Spieler);
    S.Runde = 13;
    S.Versuch = static_cast<std::uint8_t>(Versuch);
    S.WuerfelnKnopf = {true, Versuch < 3};
    S.Wurf = S.Ziel = Wurf;
    TWertung& s = S.Wertung[static_cast<std::size_t>(Spieler)];
    s.Zeilen = {0, 2, 4, 6, 8, 10, 12, 25, 0, 25, 30, 0, 0, Offen};
    s.Summe16 = 42;
    s.Summe = 122;
    return S;
}

} // namespace

class StrategyTest : public QObject {
    Q_OBJECT
private slots:
    void expectedPointsToCome_data();
    void expectedPointsToCome();
    void theExtraRuleOnlyAddsChoices();
    void advice_data();
    void advice();
    void adviceForAGameInPlay();
    void aTurnPlannedForItsLaterRolls();
    void aTableMadeHereIsTheBuiltInOne();
    void wholeGamesOfAComputerSeat();
    void lastTurnPlaysToWin_data();
    void lastTurnPlaysToWin();
    void lastTurnOnly();
    void theRowToCrossOut_data();
    void theRowToCrossOut();
};

void StrategyTest::expectedPointsToCome_data() {
    QTest::addColumn<Sonderregel>("regel");
    QTest::addColumn<Lage>("lage");
    QTest::addColumn<QString>("erwartung");
    QTest::addColumn<double>("genau"); // the exact figure where a hand can reason it; else -1

    const double einer = 5 * Mindestens1(3); // each die has three tries to show a one
    for (const Sonderregel r : {Sonderregel::Aus, Sonderregel::An}) {
        const char* regel = r == Sonderregel::An ? "with the extra rule" : "plain rules";
        // Each die is worth 14/3: kept at 5 or 6 after the first roll, at 4 or more after
        // the second, and 3.5 on the last.
        QTest::addRow("only Chance, %s", regel)
            << r << OffenNur({13}) << "23.333333" << 5 * (14.0 / 3.0);
        // The chance of five of a kind within three rolls is 2783176 in 6^10.
        QTest::addRow("only Quintolo, %s", regel)
            << r << OffenNur({12}) << "2.301432" << 50 * 2783176.0 / 60466176.0;
        QTest::addRow("only Einer at 0, %s", regel) << r << OffenNur({1}, 0) << "2.106481" << einer;
        // At 62 any one of the fifteen tries of the five dice gives the 35.
        QTest::addRow("only Einer at 62, %s", regel)
            << r << OffenNur({1}, 62) << "34.834790" << einer + 35 * Mindestens1(15);
        QTest::addRow("only Einer at 63, %s", regel)
            << r << OffenNur({1}, 63) << "2.106481" << einer;
    }
    QTest::newRow("whole game, plain rules") << Sonderregel::Aus << Anfang << "245.870775" << -1.0;
    QTest::newRow("no row open") << Sonderregel::An << OffenNur({}) << "0.000000" << 0.0;
}

void StrategyTest::expectedPointsToCome() {
    QFETCH(Sonderregel, regel);
    QFETCH(Lage, lage);
    QFETCH(QString, erwartung);
    QFETCH(double, genau);

    const double wert = Tabelle(regel).Erwartung(lage);
    QCOMPARE(Sechs(wert), erwartung);
    if (genau >= 0) {
        QVERIFY2(std::abs(wert - genau) < 1e-9, qPrintable(QString::number(wert, 'g', 17)));
    }
    // A turn planned from the position expects the same.
    if (lage.Offen != 0) {
        QVERIFY(std::abs(Zugplan(Tabelle(regel), lage).Erwartung() - wert) < 1e-9);
    }
}

void StrategyTest::theExtraRuleOnlyAddsChoices() {
    // A further five of a kind into a row 12 that holds 50 is refused without the rule; with it,
    // it is one choice more. So no position expects less with the rule, and the whole game
    // expects more.
    const Strategie& an = EingebauteStrategie();
    const Strategie& aus = EingebauteStrategieOhneSonderregel();
    QVERIFY(an.Erwartung(Anfang) > aus.Erwartung(Anfang) + 1);
    for (const Lage& l : {OffenNur({13}, 0, true), OffenNur({1, 13}, 62, true),
                          OffenNur({1, 2, 3, 7, 8, 9, 10, 11, 13}, 20, true)}) {
        QVERIFY(an.Erwartung(l) > aus.Erwartung(l));
    }
    // Only Chance open with 50 in row 12: no strategy beats both the best for the sum of
    // the dice (70/3) and the best for a five of a kind (100 * 2783176 / 6^10) at once.
    const double chance = an.Erwartung(OffenNur({13}, 0, true));
    QVERIFY(chance > 70.0 / 3 && chance < 70.0 / 3 + 100 * 2783176.0 / 60466176.0);
    qInfo("expected final total from the start: %s with the extra rule, %s without",
          qPrintable(Sechs(an.Erwartung(Anfang))), qPrintable(Sechs(aus.Erwartung(Anfang))));
}

void StrategyTest::advice_data() {
    QTest::addColumn<Sonderregel>("regel");
    QTest::addColumn<Lage>("lage");
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<int>("uebrig");
    QTest::addColumn<QString>("rat");
    QTest::addColumn<double>("punkte");     // the points to come, where a hand can reason them
    QTest::addColumn<double>("mindestens"); // else a bound they must exceed

    const auto An = Sonderregel::An;
    const auto Aus = Sonderregel::Aus;
    const double keine = -1;
    // With only "Chance" open a die rerolled twice is worth 4.25, once 3.5.
    QTest::newRow("Chance, two rolls left: 5 and 6 kept")
        << Aus << OffenNur({13}) << W(6, 4, 5, 1, 3) << 2 << "reroll 2 4 5" << 11 + 3 * 4.25
        << keine;
    QTest::newRow("Chance, one roll left: 4 to 6 kept")
        << Aus << OffenNur({13}) << W(6, 4, 5, 1, 3) << 1 << "reroll 4 5" << 15 + 2 * 3.5 << keine;
    QTest::newRow("Chance, no roll left")
        << Aus << OffenNur({13}) << W(6, 4, 5, 1, 3) << 0 << "pick 13" << 19.0 << keine;
    QTest::newRow("Chance, a 4 with two rolls left")
        << Aus << OffenNur({13}) << W(6, 6, 5, 5, 4) << 2 << "reroll 5" << 22 + 4.25 << keine;
    QTest::newRow("Chance, 26 is kept with one roll left")
        << Aus << OffenNur({13}) << W(6, 6, 5, 5, 4) << 1 << "pick 13" << 26.0 << keine;
    // Three of a kind with two rolls of the other two dice: both at once (1/36), one then the
    // other (10/36 * 1/6), or both on the last roll (25/36 * 1/36).
    QTest::newRow("Quintolo, the most common face kept")
        << Aus << OffenNur({12}) << W(3, 1, 3, 5, 3) << 2 << "reroll 2 4" << 50 * 121.0 / 1296
        << keine;
    QTest::newRow("Quintolo, four of a kind")
        << An << OffenNur({12}) << W(2, 2, 2, 2, 6) << 1 << "reroll 5" << 50.0 / 6 << keine;
    QTest::newRow("Quintolo, five of a kind")
        << An << OffenNur({12}) << W(4, 4, 4, 4, 4) << 2 << "pick 12" << 50.0 << keine;
    // The one in hand gives the 35; each of the four others has two tries for a one more.
    QTest::newRow("Einer at 62, the one kept")
        << Aus << OffenNur({1}, 62) << W(1, 2, 3, 4, 5) << 2 << "reroll 2 3 4 5"
        << 36 + 4 * Mindestens1(2) << keine;
    QTest::newRow("Einer at 62, a missed bonus scored as 0")
        << Aus << OffenNur({1}, 62) << W(2, 2, 3, 4, 5) << 0 << "pick 1" << 0.0 << keine;
    // 6 in "Chance" and a large straight to come (well under 17 1/3) or the straight crossed
    // out and "Chance" to come (70/3).
    QTest::newRow("a large straight crossed out")
        << Aus << OffenNur({11, 13}) << W(1, 1, 1, 1, 2) << 0 << "pick 11" << 70.0 / 3 << keine;
    // A further five of a kind crosses out the row worth least to come: "Einer" at 0 can bring
    // at most 2.11 + 100 * 0.046 points, "Chance" at least 70/3.
    QTest::newRow("further five of a kind, Einer crossed out")
        << An << OffenNur({1, 13}, 0, true) << W(6, 6, 6, 6, 6) << 0 << "pick 12, cross out 1"
        << keine << 100 + 70.0 / 3;
    // At 62 "Einer" brings at least 34.83 with its bonus, "Chance" at most 23.33 + 4.60.
    QTest::newRow("further five of a kind, Chance crossed out for the bonus")
        << An << OffenNur({1, 13}, 62, true) << W(6, 6, 6, 6, 6) << 0 << "pick 12, cross out 13"
        << keine << 100 + 34.83479;
    QTest::newRow("further five of a kind, even with rolls left")
        << An << OffenNur({1, 13}, 62, true) << W(3, 3, 3, 3, 3) << 2 << "pick 12, cross out 13"
        << keine << 100 + 34.83479;
    QTest::newRow("further five of a kind in the last round: only the 100")
        << An << OffenNur({13}, 0, true) << W(2, 2, 2, 2, 2) << 2 << "pick 12, cross out 0" << 100.0
        << keine;
    QTest::newRow("without the rule a further five of a kind is a Chance")
        << Aus << OffenNur({13}, 0, true) << W(2, 2, 2, 2, 2) << 0 << "pick 13" << 10.0 << keine;
    QTest::newRow("Quintolo crossed out: five of a kind is a Chance")
        << An << OffenNur({13}) << W(2, 2, 2, 2, 2) << 0 << "pick 13" << 10.0 << keine;
}

void StrategyTest::advice() {
    QFETCH(Sonderregel, regel);
    QFETCH(Lage, lage);
    QFETCH(TWurf, wurf);
    QFETCH(int, uebrig);
    QFETCH(QString, rat);
    QFETCH(double, punkte);
    QFETCH(double, mindestens);

    const Rat r = Zugplan(Tabelle(regel), lage).Raten(wurf, uebrig);
    QCOMPARE(Beschreibe(r), rat);
    if (punkte >= 0) {
        QCOMPARE(Sechs(r.Erwartung), Sechs(punkte));
    } else {
        QVERIFY2(r.Erwartung > mindestens, qPrintable(Sechs(r.Erwartung)));
    }
}

void StrategyTest::adviceForAGameInPlay() {
    // A lone player in round 13 with only "Chance" open and 122 points: the advice counts the
    // points so far, the rolls left and the roll button.
    Spielstand S = LetzteRunde(1, W(6, 6, 5, 5, 4), 1);
    const Strategie& s = EingebauteStrategie();
    Rat r = Raten(s, S);
    QCOMPARE(Beschreibe(r), QString("reroll 5"));
    QCOMPARE(Sechs(r.Erwartung), Sechs(122 + 22 + 4.25));
    S.Versuch = 2;
    QCOMPARE(Beschreibe(Raten(s, S)), QString("pick 13"));
    // After a refused pick the roll button stays off: no roll is left, whatever the count.
    S.Versuch = 1;
    S.WuerfelnKnopf.Aktiv = false;
    r = Raten(s, S);
    QCOMPARE(Beschreibe(r), QString("pick 13"));
    QCOMPARE(Sechs(r.Erwartung), "148.000000");

    // After the pick: the next player, or the end of the game, with the total as it stands.
    S.Wertung[1].Zeilen[13] = 26;
    S.Wertung[1].Summe = 148;
    S.Gewertet = true;
    r = Raten(s, S);
    QCOMPARE(Beschreibe(r), QString("game over"));
    QCOMPARE(r.Erwartung, 148.0);
    S.Runde = 12;
    S.Wertung[1].Zeilen[8] = Offen;
    r = Raten(s, S);
    QCOMPARE(Beschreibe(r), QString("next player"));
    QCOMPARE(Sechs(r.Erwartung), Sechs(148 + s.Erwartung(OffenNur({8}, 42))));
}

void StrategyTest::aTurnPlannedForItsLaterRolls() {
    // A plan for the rolls with at most one roll left advises as the whole turn's plan does,
    // and refuses what it has not worked out.
    const Strategie& s = EingebauteStrategie();
    const Lage lage = OffenNur({1, 4, 6, 9, 10, 12, 13}, 30);
    const Zugplan ganz(s, lage);
    const Zugplan spaet(s, lage, 1);
    for (const TWurf& w :
         {W(6, 6, 6, 4, 4), W(1, 2, 3, 4, 6), W(4, 4, 1, 2, 6), W(5, 5, 5, 5, 5)}) {
        for (int uebrig = 0; uebrig <= 1; ++uebrig) {
            const Rat a = ganz.Raten(w, uebrig);
            const Rat b = spaet.Raten(w, uebrig);
            QCOMPARE(Beschreibe(b), Beschreibe(a));
            QCOMPARE(b.Erwartung, a.Erwartung);
        }
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, spaet.Raten(W(1, 2, 3, 4, 6), 2));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, spaet.Erwartung());
}

void StrategyTest::aTableMadeHereIsTheBuiltInOne() {
    // The build makes the tables with the same code; a stale or misread table differs here.
    const Strategie gemacht = Strategie::Machen(Sonderregel::Aus);
    const std::span<const double> eingebaut = EingebauteStrategieOhneSonderregel().Werte();
    QCOMPARE(gemacht.Werte().size(), eingebaut.size());
    QVERIFY(std::equal(eingebaut.begin(), eingebaut.end(), gemacht.Werte().begin()));
    QCOMPARE(EingebauteStrategie().Werte().size(), Strategie::Groesse(Sonderregel::An));
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        Strategie(Sonderregel::An, EingebauteStrategieOhneSonderregel().Werte()));
}

void StrategyTest::wholeGamesOfAComputerSeat() {
    const Strategie& s = EingebauteStrategie();
    constexpr int Spiele = 20000;
    QElapsedTimer uhr;
    uhr.start();
    double summe = 0;
    double quadrate = 0;
    for (int i = 0; i < Spiele; ++i) {
        const std::int32_t total = AlleinSpielen(s, 1 + static_cast<std::uint64_t>(i));
        QVERIFY2(total >= 0, qPrintable(QString("game %1 went astray").arg(i)));
        summe += total;
        quadrate += static_cast<double>(total) * total;
    }
    const double mittel = summe / Spiele;
    const double streuung = std::sqrt((quadrate - Spiele * mittel * mittel) / (Spiele - 1));
    const double erwartung = s.Erwartung(Anfang);
    qInfo("%d games of a computer seat alone: mean %.3f, standard deviation %.3f "
          "(expected %.6f), %lld ms",
          Spiele, mittel, streuung, erwartung, static_cast<long long>(uhr.elapsed()));
    QVERIFY2(std::abs(mittel - erwartung) < 1.0, qPrintable(QString::number(mittel)));
}

void StrategyTest::lastTurnPlaysToWin_data() {
    QTest::addColumn<std::vector<std::int32_t>>("andere");
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<int>("versuch");
    QTest::addColumn<QString>("rat");
    QTest::addColumn<double>("chance");
    QTest::addColumn<double>("erwartung");

    // 122 points and only "Chance" open; 27 in hand with one roll left. For the expected total
    // 27 is kept (a 4 rerolled brings 26.5 on average); 150 against it needs 28 to share the
    // win and 29 to win alone, so the 4 is rolled again: a 6 wins, a 5 shares.
    const std::vector<std::int32_t> eins{150};
    QTest::newRow("a win only by rolling again")
        << eins << W(6, 6, 6, 5, 4) << 2 << "reroll 5" << 1.0 / 6 + 1.0 / 12 << 122 + 26.5;
    QTest::newRow("a win shared by three")
        << std::vector<std::int32_t>{150, 150} << W(6, 6, 6, 5, 4) << 2 << "reroll 5"
        << 1.0 / 6 + 1.0 / 18 << 122 + 26.5;
    // With two rolls left the 4 gets two tries: a 6 wins, a 5 ties, each from either roll.
    QTest::newRow("two rolls left")
        << eins << W(6, 6, 6, 5, 4) << 1 << "reroll 5"
        << (1.0 / 6 + 1.0 / 12) + 4.0 / 6 * (1.0 / 6 + 1.0 / 12) << -1.0;
    // A win sure whatever the dice, and one out of reach: the points decide, as ever.
    QTest::newRow("a sure win") << std::vector<std::int32_t>{100} << W(6, 6, 6, 5, 4) << 2
                                << "pick 13" << 1.0 << 149.0;
    QTest::newRow("a lost game") << std::vector<std::int32_t>{200, 90} << W(6, 6, 6, 5, 4) << 2
                                 << "pick 13" << 0.0 << 149.0;
    QTest::newRow("a win in hand") << eins << W(6, 6, 6, 6, 5) << 2 << "pick 13" << 1.0 << 151.0;
}

void StrategyTest::lastTurnPlaysToWin() {
    QFETCH(std::vector<std::int32_t>, andere);
    QFETCH(TWurf, wurf);
    QFETCH(int, versuch);
    QFETCH(QString, rat);
    QFETCH(double, chance);
    QFETCH(double, erwartung);

    const Spielstand S = LetzteRunde(static_cast<int>(andere.size()) + 1, wurf, versuch);
    const Siegrat r = LetztenZugRaten(S, andere);
    QCOMPARE(Beschreibe(r), rat);
    QVERIFY2(std::abs(r.Gewinnchance - chance) < 1e-12,
             qPrintable(QString::number(r.Gewinnchance)));
    if (erwartung >= 0) {
        QCOMPARE(Sechs(r.Erwartung), Sechs(erwartung));
    }
}

void StrategyTest::lastTurnOnly() {
    Spielstand S = LetzteRunde(2, W(6, 6, 6, 5, 4), 2);
    const std::vector<std::int32_t> andere{150};
    QVERIFY(LetzterZug(S));
    S.Spieler = 1; // the last round, but another player still to come
    QVERIFY(!LetzterZug(S));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LetztenZugRaten(S, andere));
    S.Spieler = 2;
    S.Gewertet = true; // the game is over
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LetztenZugRaten(S, andere));
}

void StrategyTest::theRowToCrossOut_data() {
    QTest::addColumn<QList<int>>("oben"); // Zweier to Sechser; Einer and Chance stay open
    QTest::addColumn<int>("streichen");
    // At 0 above, Einer is worth about 2.1 to come and Chance about 23.3: Einer goes.
    QTest::newRow("upper sum 0") << QList<int>{0, 0, 0, 0, 0} << 1;
    // At 62, Einer is the bonus's last chance (about 34.8): Chance goes.
    QTest::newRow("upper sum 62") << QList<int>{10, 12, 16, 0, 24} << 13;
}

void StrategyTest::theRowToCrossOut() {
    QFETCH(QList<int>, oben);
    QFETCH(int, streichen);
    // Round 12 of a lone player: "Quintolo" holds 50, the other lower rows are filled.
    Spielstand S;
    S.Spielerzahl = 1;
    S.Spieler = 1;
    S.Runde = 12;
    S.Versuch = 1;
    TWertung& w = S.Wertung[1];
    SpalteLeeren(w);
    for (int z = 2; z <= 6; ++z) {
        w.Zeilen[static_cast<std::size_t>(z)] = oben[z - 2];
        w.Summe16 += oben[z - 2];
    }
    for (int z = 7; z <= 11; ++z) {
        w.Zeilen[static_cast<std::size_t>(z)] = 0;
    }
    w.Zeilen[12] = 50;
    w.Summe = w.Summe16 + 50;
    S.Wurf = W(4, 4, 4, 4, 4);
    QCOMPARE(StreichenRaten(EingebauteStrategie(), S), streichen);
    // The advice for the roll agrees: the further five of a kind, with that row.
    const Rat rat = Raten(EingebauteStrategie(), S);
    QVERIFY(rat.Was == Rat::Art::Zeile);
    QCOMPARE(rat.Zeile, 12);
    QCOMPARE(rat.Streichen, streichen);
}

QTEST_APPLESS_MAIN(StrategyTest)
#include "tst_strategy.moc"
