// The text that keeps a game: what is written reads back as the same game, and a text that
// cannot be trusted reads as nothing, whatever is wrong with it.

#include "game/saved_game.h"

#include "support/further_quintolo_columns.h"
#include "support/game_fixtures.h"
#include "support/played_game.h"
#include "support/untrusted_saved_games.h"

#include <QtTest>

#include <chrono>
#include <random>

using namespace quintolo;
using namespace quintolo::test;

class SavedGameTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackAsTheSameGame_data();
    void readsBackAsTheSameGame();
    void eightPlayersInTheLastRound();
    void keepsEveryBonus();
    void namesReadBackAsTyped_data();
    void namesReadBackAsTyped();
    void furtherFiveOfAKinds_data();
    void furtherFiveOfAKinds();
    void everyStateOfGamesOfFiveOfAKindsReads_data();
    void everyStateOfGamesOfFiveOfAKindsReads();
    void untrustedTexts_data();
    void untrustedTexts();
    void mutatedTextsAreBelievedWholeOrNotAtAll();
    void aFinishedGameIsOver();
    void theSameSeedRollsTheSameFaces();
};

void SavedGameTest::readsBackAsTheSameGame_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("turns");
    QTest::addColumn<bool>("scored");
    QTest::newRow("first roll of a game") << 1 << 0 << false;
    QTest::newRow("one player, picked") << 1 << 5 << true;
    QTest::newRow("three players, between turns") << 3 << 13 << false;
    QTest::newRow("eight players, round 13, picked") << 8 << 100 << true;
    QTest::newRow("eight players, last turn") << 8 << 103 << false;
}

void SavedGameTest::readsBackAsTheSameGame() {
    QFETCH(int, players);
    QFETCH(int, turns);
    QFETCH(bool, scored);
    GespielteRunde g(players, 7 + static_cast<std::uint64_t>(turns));
    g.Spiele(turns, scored);
    const GespeichertesSpiel kept = g.Gespeichert(players, 16);
    QVERIFY(SpielstandGueltig(kept));
    const std::string text = SpielstandText(kept);
    const std::optional<GespeichertesSpiel> read = SpielstandLesen(text);
    QVERIFY2(read, text.c_str());
    QCOMPARE(SpielstandText(*read), text);
    const Spielstand& s = read->Spiel;
    QCOMPARE(s.Runde, g.S.Runde);
    QCOMPARE(s.Spieler, g.S.Spieler);
    QCOMPARE(s.Versuch, g.S.Versuch);
    QCOMPARE(s.Wurf, g.S.Wurf);
    QCOMPARE(s.Markiert, g.S.Markiert);
    QCOMPARE(s.Wuerfelzufall.Zustand, g.S.Wuerfelzufall.Zustand);
    QCOMPARE(s.Namen, g.S.Namen);
    for (int p = 1; p <= players; ++p) {
        QCOMPARE(s.Wertung[p].Zeilen, g.S.Wertung[p].Zeilen);
        QCOMPARE(s.Wertung[p].Summe, g.S.Wertung[p].Summe);
    }
    QCOMPARE(read->Spalte, players);
    QCOMPARE(read->Zeile, 16);
}

// The size of the largest game there is, and what writing its text costs.
void SavedGameTest::eightPlayersInTheLastRound() {
    GespielteRunde g(8, 2027);
    g.Spiele(8 * 12 + 7, true);
    QCOMPARE(int(g.S.Runde), 13);
    const GespeichertesSpiel kept = g.Gespeichert();
    const auto start = std::chrono::steady_clock::now();
    constexpr int Runs = 1000;
    std::size_t size = 0;
    for (int i = 0; i < Runs; ++i) {
        size += SpielstandText(kept).size();
    }
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    qInfo("eight players in round 13: %zu bytes, %.1f us to make the text", size / Runs,
          double(us) / Runs);
    QVERIFY(size / Runs < 2048);
    QVERIFY(SpielstandLesen(SpielstandText(kept)));
}

// The upper rows' 35 and an extra five of a kind's 100 count in the total too: a game that has
// earned them reads back.
void SavedGameTest::keepsEveryBonus() {
    GespielteRunde g(1, 3);
    const auto pick = [&g](int face, int row) {
        g.S.Ziel.fill(static_cast<std::uint8_t>(face));
        g.Anhalten();
        g.O.spalten.push_back("13");
        StringGrid1Click(g.S, g.O, row);
        QVERIFY(g.S.Gewertet);
        btnNaechsterClick(g.S, g.O);
        g.Anhalten();
    };
    for (int face = 1; face <= 6; ++face) {
        pick(face, face);
    }
    pick(6, 12);
    pick(6, 12); // an extra five of a kind: row 13 crossed out
    const TWertung& s = g.S.Wertung[1];
    QCOMPARE(s.Summe16, 105);
    QCOMPARE(s.Bonus, 135);
    QCOMPARE(s.Zeilen[13], 0);
    const std::string text = SpielstandText(g.Gespeichert());
    QVERIFY2(SpielstandLesen(text), text.c_str());
}

// A name is kept byte for byte, whatever it holds; '%', controls and DEL as %XX.
void SavedGameTest::namesReadBackAsTyped_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("line"); // the name's line in the text, or empty
    QTest::newRow("a percent sign") << QByteArray("100%") << QByteArray("Name 1 100%25");
    QTest::newRow("an escape typed") << QByteArray("%41") << QByteArray("Name 1 %2541");
    QTest::newRow("only percent signs") << QByteArray("%%%") << QByteArray("Name 1 %25%25%25");
    QTest::newRow("a tab and DEL") << QByteArray("A\tB\x7f") << QByteArray("Name 1 A%09B%7F");
    QTest::newRow("blanks around") << QByteArray("  Anna  ") << QByteArray("Name 1   Anna  ");
    QTest::newRow("umlauts") << QByteArray("J\xc3\xbcrgen") << QByteArray();
    QTest::newRow("the last character before the surrogates")
        << QByteArray("\xed\x9f\xbf") << QByteArray();
    QTest::newRow("the first character after them") << QByteArray("\xee\x80\x80") << QByteArray();
    QTest::newRow("a die, four bytes") << QByteArray("\xf0\x9f\x8e\xb2") << QByteArray();
    QTest::newRow("the last character there is") << QByteArray("\xf4\x8f\xbf\xbf") << QByteArray();
    QTest::newRow("the longest name of percent signs")
        << QByteArray(int(MaxNamenlaenge), '%') << QByteArray();
}

void SavedGameTest::namesReadBackAsTyped() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, line);
    GespielteRunde g(2, 23);
    g.Spiele(3, false);
    g.S.Namen[1] = name.toStdString();
    const std::string text = SpielstandText(g.Gespeichert());
    QVERIFY(!text.empty());
    if (!line.isEmpty()) {
        QVERIFY2(text.find('\n' + line.toStdString() + '\n') != std::string::npos, text.c_str());
    }
    const std::optional<GespeichertesSpiel> read = SpielstandLesen(text);
    QVERIFY(read);
    QCOMPARE(read->Spiel.Namen, g.S.Namen);
}

// Each further five of a kind needs the 50 from an earlier turn and, before round 13, a row
// crossed out: a column is believed exactly when its turns could have made it.
void SavedGameTest::furtherFiveOfAKinds_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reachable");
    WeitereQuintolos([](const char* name, const std::string& text, bool reachable) {
        QVERIFY2(!text.empty(), name);
        QTest::newRow(name) << QByteArray::fromStdString(text) << reachable;
    });
}

void SavedGameTest::furtherFiveOfAKinds() {
    QFETCH(QByteArray, text);
    QFETCH(bool, reachable);
    QCOMPARE(SpielstandLesen(text.toStdString()).has_value(), reachable);
}

// Two players play a game turn for turn alike: Q is five sixes into "Quintolo", N a plain roll
// into the first other open row. Every state at rest from the first roll to the end reads back.
void SavedGameTest::everyStateOfGamesOfFiveOfAKindsReads_data() {
    QTest::addColumn<QString>("turns");
    QTest::newRow("five of a kind in every turn") << QStringLiteral("QQQQQQQQQQQQQ");
    QTest::newRow("the fifty in round 12, one more in round 13") << QStringLiteral("NNNNNNNNNNNQQ");
    QTest::newRow("further ones from round 7, round 13 scored") << QStringLiteral("NNNNNQQQQQQQN");
    QTest::newRow("every other turn") << QStringLiteral("QNQNQNQNQNQNQ");
}

void SavedGameTest::everyStateOfGamesOfFiveOfAKindsReads() {
    QFETCH(QString, turns);
    GespielteRunde g(2, 41);
    const auto readsBack = [&g](const char* when) {
        const std::string text = SpielstandText(g.Gespeichert());
        if (!SpielstandLesen(text)) {
            QFAIL((when + (" not read back:\n" + text)).c_str());
        }
    };
    for (int turn = 0; turn < 2 * Runden; ++turn) {
        const bool quintolo = turns[turn / 2] == QLatin1Char('Q');
        g.S.Ziel = quintolo ? W(6, 6, 6, 6, 6) : W(1, 2, 3, 4, 6);
        g.Anhalten();
        readsBack("before the pick");
        if (QTest::currentTestFailed()) {
            return;
        }
        for (int row = 1; row <= LetzteZeile; ++row) {
            g.O.spalten.push_back(std::to_string(row));
            g.O.bestaetigungen.push_back(true);
        }
        for (int row = 1; row <= LetzteZeile && !g.S.Gewertet; ++row) {
            if ((row == ZeileQuintolo) == quintolo) {
                StringGrid1Click(g.S, g.O, row);
            }
        }
        g.O.spalten.clear();
        g.O.bestaetigungen.clear();
        QVERIFY(g.S.Gewertet);
        readsBack("after the pick");
        if (QTest::currentTestFailed()) {
            return;
        }
        btnNaechsterClick(g.S, g.O);
    }
    QVERIFY(SpielBeendet(g.S));
    const int further = std::max(0, int(turns.count(QLatin1Char('Q'))) - 1);
    for (int p = 1; p <= 2; ++p) {
        QCOMPARE(g.S.Wertung[p].Bonus / 100, further);
    }
}

void SavedGameTest::untrustedTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QVERIFY(SpielstandLesen(Mittendrin()));
    UnglaubwuerdigeTexte([](const char* name, const std::string& text) {
        QVERIFY2(!text.empty(), name);
        QTest::newRow(name) << QByteArray::fromStdString(text);
    });
}

void SavedGameTest::untrustedTexts() {
    QFETCH(QByteArray, text);
    QVERIFY(!SpielstandLesen(text.toStdString()));
}

// Thousands of damaged copies of real games: each one is either refused, or believed whole,
// as a game the rules allow whose text is exactly what was read.
void SavedGameTest::mutatedTextsAreBelievedWholeOrNotAtAll() {
    Beschaediger damaged(20270101u);
    int believed = 0;
    constexpr int Runs = 4000;
    for (int run = 0; run < Runs; ++run) {
        const std::string text = damaged.Naechster();
        const std::optional<GespeichertesSpiel> read = SpielstandLesen(text);
        if (read) {
            ++believed;
            QVERIFY(SpielstandGueltig(*read));
            QCOMPARE(SpielstandText(*read), text);
        }
    }
    qInfo("%d of %d damaged texts read as a whole game the rules allow", believed, Runs);
}

void SavedGameTest::aFinishedGameIsOver() {
    GespielteRunde g(2, 5);
    g.Spiele(26, true);
    QVERIFY(SpielBeendet(g.S));
    g = GespielteRunde(2, 5);
    g.Spiele(25, true);
    QVERIFY(!SpielBeendet(g.S));
}

// The faces come from the game's own source: the same state rolls the same faces.
void SavedGameTest::theSameSeedRollsTheSameFaces() {
    GespielteRunde g(2, 31);
    g.Spiele(4, false);
    const std::optional<GespeichertesSpiel> read = SpielstandLesen(SpielstandText(g.Gespeichert()));
    QVERIFY(read);
    GespielteRunde h(2, 0);
    h.S = read->Spiel;
    for (int i = 0; i < 20; ++i) {
        for (GespielteRunde* r : {&g, &h}) {
            RxDice1Click(r->S, r->O, 1 + i % 5);
            btnWuerfelnClick(r->S, r->O);
            r->Anhalten();
        }
        QCOMPARE(h.S.Wurf, g.S.Wurf);
        QCOMPARE(h.O.ziele, g.O.ziele);
        if (g.S.Versuch == 3) {
            g.Zug(0, true);
            h.Zug(0, true);
        }
    }
}

QTEST_APPLESS_MAIN(SavedGameTest)
#include "tst_saved_game.moc"
