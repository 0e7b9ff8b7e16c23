#pragma once
// Columns with further five of a kinds (100 each in Bonus and Summe) put into kept games at
// three points of a game: those the rules can reach, and those they cannot. Each further five
// of a kind needs the 50 from an earlier turn, and before round 13 it crosses out a row; in
// round 13 it fills no row. The sums of every column are made as the rules make them, so that
// only the rows and the count can be at fault.

#include "game/saved_game.h"

#include "support/played_game.h"
#include "support/untrusted_saved_games.h"

#include <array>
#include <functional>
#include <string>

namespace quintolo::test {

// Player p's line "Wertung p ..." with these thirteen rows (-1 open, 0 crossed out) and this
// many further five of a kinds.
inline std::string Wertungszeile(int Spieler, const std::array<int, 13>& Zeilen, int Extras) {
    int oben = 0;
    int alle = 0;
    std::string zeile = "Wertung " + std::to_string(Spieler);
    for (std::size_t z = 0; z < Zeilen.size(); ++z) {
        zeile += ' ' + std::to_string(Zeilen[z]);
        if (Zeilen[z] > 0) {
            alle += Zeilen[z];
            oben += z < 6 ? Zeilen[z] : 0;
        }
    }
    const int bonus = (oben >= 63 ? 35 : 0) + 100 * Extras;
    return zeile + ' ' + std::to_string(oben) + ' ' + std::to_string(bonus) + ' ' +
           std::to_string(alle + bonus);
}

// Takes a column's name, the kept game's text, and whether the rules reach it.
using Quintolospalte = std::function<void(const char*, const std::string&, bool)>;

// Each column by name, in a game where its player has played the turns it says.
inline void WeitereQuintolos(const Quintolospalte& row) {
    // One player in round 2, before the pick: one turn played.
    const std::string zweiteRunde = [] {
        GespielteRunde g(1, 11);
        g.Spiele(1, false);
        return SpielstandText(g.Gespeichert());
    }();
    // Three players in round 5, player 2 on the move: player 1 has played 5 turns, player 2 4.
    const std::string mitte = Mittendrin();
    // Two players in round 13, player 2 on the move: player 1 has played 13 turns, player 2 12.
    const std::string letzte = [] {
        GespielteRunde g(2, 5);
        g.Spiele(25, false);
        return SpielstandText(g.Gespeichert());
    }();
    const auto spalte = [&row](const char* name, const std::string& spiel, int spieler,
                               const std::array<int, 13>& zeilen, int extras, bool erreichbar) {
        row(name,
            Ersetzt(spiel, "Wertung " + std::to_string(spieler),
                    Wertungszeile(spieler, zeilen, extras)),
            erreichbar);
    };
    constexpr int O = Offen;
    constexpr int X = 0; // crossed out

    spalte("a further one for each row crossed out", mitte, 1,
           {X, X, X, X, O, O, O, O, O, O, O, 50, O}, 4, true);
    spalte("more rows crossed out than further ones", mitte, 1,
           {X, 6, X, X, O, O, O, O, O, O, O, 50, O}, 2, true);
    spalte("one further one, the other rows scored", mitte, 2,
           {X, 6, 9, O, O, O, O, O, O, O, O, 50, O}, 1, true);
    spalte("eleven further ones, the last round scored", letzte, 1,
           {X, X, X, X, X, X, X, X, X, X, X, 50, 22}, 11, true);
    spalte("twelve further ones, the last in the last round", letzte, 1,
           {X, X, X, X, X, X, X, X, X, X, X, 50, O}, 12, true);
    spalte("only the last round's, with the upper bonus", letzte, 1,
           {3, 6, 9, 12, 15, 18, 20, 20, 25, 30, 40, 50, O}, 1, true);
    spalte("three crossed out, then the last round's", letzte, 1,
           {3, 6, 9, 12, 15, 18, X, X, X, 30, 40, 50, O}, 4, true);
    spalte("eleven further ones before the last round", letzte, 2,
           {X, X, X, X, X, X, X, X, X, X, X, 50, O}, 11, true);

    spalte("a further one in the turn of the fifty", zweiteRunde, 1,
           {O, O, O, O, O, O, O, O, O, O, O, 50, O}, 1, false);
    spalte("a further one without a row crossed out", mitte, 1,
           {3, 6, 9, 12, O, O, O, O, O, O, O, 50, O}, 1, false);
    spalte("more further ones than rows crossed out", mitte, 1,
           {X, X, 9, 12, O, O, O, O, O, O, O, 50, O}, 3, false);
    spalte("more further ones than turns played", mitte, 2,
           {X, X, X, O, O, O, O, O, O, O, O, 50, O}, 5, false);
    spalte("a further one with Quintolo crossed out", mitte, 1,
           {X, 6, 9, 12, O, O, O, O, O, O, O, X, O}, 1, false);
    spalte("twelve further ones, no row crossed out", letzte, 1,
           {3, 6, 9, 12, 15, 18, 20, 20, 25, 30, 40, 50, 22}, 12, false);
    spalte("twelve further ones before the last round", letzte, 1,
           {X, X, X, X, X, X, X, X, X, X, X, 50, X}, 12, false);
    spalte("twelve further ones, the last round not yet played", letzte, 2,
           {X, X, X, X, X, X, X, X, X, X, X, 50, O}, 12, false);
    spalte("a row left open, the last round not yet played", letzte, 2,
           {X, X, X, X, X, X, X, X, X, X, O, 50, O}, 11, false);
}

} // namespace quintolo::test
