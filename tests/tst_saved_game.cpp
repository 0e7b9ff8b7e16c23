// The text that keeps a game: what is written reads back as the same game, and a text that
// cannot be trusted reads as nothing, whatever is wrong with it.

#include "game/saved_game.h"

#include "support/played_game.h"

#include <QtTest>

#include <chrono>
#include <random>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// The text with one line replaced (by its key and, for names and columns, its number), and
// sealed anew, so that the rules and not the checksum are what refuse it.
std::string Ersetzt(const std::string& Text, const std::string& Anfang, const std::string& Neu) {
    const std::size_t an = Text.find('\n' + Anfang);
    if (an == std::string::npos) {
        return {};
    }
    const std::size_t ende = Text.find('\n', an + 1);
    std::string inhalt = Text.substr(0, Text.rfind("Pruefsumme "));
    inhalt.replace(an + 1, ende - an - 1, Neu);
    return Versiegelt(inhalt);
}

// A game of three in round 5, player 2 on the move, the dice at rest.
std::string Mittendrin() {
    GespielteRunde g(3, 99);
    g.Spiele(13, false);
    return SpielstandText(g.Gespeichert(2, 7));
}

} // namespace

class SavedGameTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackAsTheSameGame_data();
    void readsBackAsTheSameGame();
    void eightPlayersInTheLastRound();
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

void SavedGameTest::untrustedTexts_data() {
    QTest::addColumn<QByteArray>("text");
    const std::string good = Mittendrin();
    QVERIFY(SpielstandLesen(good));
    const auto row = [](const char* name, const std::string& text) {
        QVERIFY2(!text.empty(), name);
        QTest::newRow(name) << QByteArray::fromStdString(text);
    };
    row("empty", " ");
    row("truncated", good.substr(0, good.size() / 2));
    row("last byte missing", good.substr(0, good.size() - 1));
    row("checksum wrong", good.substr(0, good.size() - 3) + "00\n");
    std::string flipped = good;
    flipped[40] ^= 0x01;
    row("one bit flipped", flipped);
    row("foreign", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    row("foreign text", Versiegelt("[Desktop Entry]\nName=Quintolo\n"));
    row("oversized", std::string(MaxSpielstandgroesse + 1, 'x'));
    row("newer version", Ersetzt(good, "Quintolo-Spielstand", "Quintolo-Spielstand 2") + "Neu 1\n");
    row("round past 13", Ersetzt(good, "Runde", "Runde 14"));
    row("round 0", Ersetzt(good, "Runde", "Runde 0"));
    row("round not the turns played", Ersetzt(good, "Runde", "Runde 6"));
    row("player past the count", Ersetzt(good, "Spieler ", "Spieler 4"));
    row("nine players", Ersetzt(good, "Spielerzahl", "Spielerzahl 9"));
    row("roll 4", Ersetzt(good, "Versuch", "Versuch 4"));
    row("face 7", Ersetzt(good, "Wurf", "Wurf 1 2 7 4 5"));
    row("face 0", Ersetzt(good, "Wurf", "Wurf 1 2 0 4 5"));
    row("faces not those decided", Ersetzt(good, "Ziel", "Ziel 1 1 1 1 1"));
    row("mark without red", Ersetzt(good, "Rot", "Rot 0 0 0 0 1"));
    row("sum not the rows", Ersetzt(good, "Wertung 1",
                                    "Wertung 1 3 -1 -1 -1 -1 -1 -1 -1 -1 "
                                    "-1 -1 -1 -1 3 0 4"));
    row("upper sum not the rows", Ersetzt(good, "Wertung 1",
                                          "Wertung 1 3 -1 -1 -1 -1 -1 -1 -1 "
                                          "-1 -1 -1 -1 -1 4 0 3"));
    row("bonus without 63", Ersetzt(good, "Wertung 1",
                                    "Wertung 1 3 -1 -1 -1 -1 -1 -1 -1 -1 "
                                    "-1 -1 -1 -1 3 35 3"));
    row("points no roll gives", Ersetzt(good, "Wertung 1",
                                        "Wertung 1 7 -1 -1 -1 -1 -1 -1 -1 "
                                        "-1 -1 -1 -1 -1 7 0 7"));
    row("name longer than a field takes",
        Ersetzt(good, "Name 1", "Name 1 " + std::string(MaxNamenlaenge + 1, 'a')));
    row("name not UTF-8", Ersetzt(good, "Name 1", "Name 1 Anna\xff"));
    row("name with a raw control", Ersetzt(good, "Name 1", "Name 1 An\tna"));
    row("bad escape", Ersetzt(good, "Name 1", "Name 1 An%Gna"));
    row("first name empty", Ersetzt(good, "Name 1", "Name 1 "));
    row("number not a number", Ersetzt(good, "Punkte", "Punkte x"));
    row("number with a sign", Ersetzt(good, "Punkte", "Punkte +3"));
    row("two blanks", Ersetzt(good, "Wurf", "Wurf  1 2 3 4 5"));
    row("next button on in the middle", Ersetzt(good, "Naechster", "Naechster 1 1"));
    row("current cell outside", Ersetzt(good, "Zelle", "Zelle 9 1"));
    std::string missing = good.substr(0, good.rfind("Pruefsumme "));
    missing.erase(missing.find("Zufall"),
                  missing.find('\n', missing.find("Zufall")) + 1 - missing.find("Zufall"));
    row("line missing", Versiegelt(missing));
    row("line added", Versiegelt(good.substr(0, good.rfind("Pruefsumme ")) + "Mehr 1\n"));
    row("CRLF", [&good] {
        std::string t;
        for (char c : good.substr(0, good.rfind("Pruefsumme "))) {
            t += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return Versiegelt(t);
    }());
}

void SavedGameTest::untrustedTexts() {
    QFETCH(QByteArray, text);
    QVERIFY(!SpielstandLesen(text.toStdString()));
}

// Thousands of damaged copies of real games: each one is either refused, or believed whole,
// as a game the rules allow whose text is exactly what was read.
void SavedGameTest::mutatedTextsAreBelievedWholeOrNotAtAll() {
    std::mt19937 random(20270101u);
    std::vector<std::string> games;
    for (const auto& [players, turns] : {std::pair{1, 3}, {3, 13}, {8, 100}}) {
        GespielteRunde g(players, static_cast<std::uint64_t>(turns));
        g.Spiele(turns, turns % 2 == 0);
        games.push_back(SpielstandText(g.Gespeichert()));
    }
    int believed = 0;
    constexpr int Runs = 4000;
    for (int run = 0; run < Runs; ++run) {
        std::string text = games[random() % games.size()];
        const bool reseal = random() % 2 == 0;
        if (reseal) {
            text = text.substr(0, text.rfind("Pruefsumme "));
        }
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes && !text.empty(); ++c) {
            const std::size_t at = random() % text.size();
            switch (random() % 6) {
            case 0:
                text[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                text[at] = static_cast<char>('0' + random() % 10);
                break;
            case 2:
                text.erase(at, 1 + random() % 8);
                break;
            case 3:
                text.insert(at, 1, "0123456789 -\n%"[random() % 14]);
                break;
            case 4:
                text.resize(at);
                break;
            default:
                text.insert(at, text.substr(random() % text.size(), 1 + random() % 30));
                break;
            }
        }
        if (reseal) {
            text = Versiegelt(text);
        }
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
