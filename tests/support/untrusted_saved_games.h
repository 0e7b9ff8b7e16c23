#pragma once
// Kept games that cannot be trusted, for the tests of the text and of the window alike: a
// table of each kind of fault, and damaged copies of real games from a seeded generator.

#include "game/saved_game.h"

#include "support/played_game.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quintolo::test {

// The text with one line replaced (by its key and, for names and columns, its number), and
// sealed anew, so that the rules and not the checksum are what refuse it.
inline std::string Ersetzt(const std::string& Text, const std::string& Anfang,
                           const std::string& Neu) {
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
inline std::string Mittendrin() {
    GespielteRunde g(3, 99);
    g.Spiele(13, false);
    return SpielstandText(g.Gespeichert(2, 7));
}

// Each kind of text that must not be believed, by name: row(name, text).
inline void UnglaubwuerdigeTexte(const std::function<void(const char*, const std::string&)>& row) {
    const std::string good = Mittendrin();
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
    // UTF-8 that is not well formed: UTF-16's surrogates, overlong forms, past U+10FFFF, cut.
    row("name with a surrogate", Ersetzt(good, "Name 1", "Name 1 Anna\xed\xa0\x80"));
    row("name with a low surrogate", Ersetzt(good, "Name 1", "Name 1 \xed\xbf\xbf Anna"));
    row("name with an overlong NUL", Ersetzt(good, "Name 1", "Name 1 An\xc0\x80na"));
    row("name with an overlong three bytes", Ersetzt(good, "Name 1", "Name 1 \xe0\x9f\xbf"));
    row("name past the last character", Ersetzt(good, "Name 1", "Name 1 \xf4\x90\x80\x80"));
    row("name with a character cut short", Ersetzt(good, "Name 1", "Name 1 Anna\xc3"));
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

// Damaged copies of three real games: bytes changed, cut, doubled, and half of them sealed
// anew so that the rules, not the checksum, must find the fault.
class Beschaediger {
public:
    explicit Beschaediger(std::uint32_t Saat) : random(Saat) {
        for (const auto& [players, turns] : {std::pair{1, 3}, {3, 13}, {8, 100}}) {
            GespielteRunde g(players, static_cast<std::uint64_t>(turns));
            g.Spiele(turns, turns % 2 == 0);
            games.push_back(SpielstandText(g.Gespeichert()));
        }
    }

    std::string Naechster() {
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
        return text;
    }

private:
    std::mt19937 random;
    std::vector<std::string> games;
};

} // namespace quintolo::test
