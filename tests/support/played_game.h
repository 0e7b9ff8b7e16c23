#pragma once
// A game played through the handlers on the fake screen up to a given turn, left as a kept
// game is: the dice at rest. Each turn the dice stop on the faces the game decided; every
// third turn one die is marked and rolled again, and some turns end with a die marked for the
// next roll; the pick is the first open row, a zero score confirmed, a cross-out the first row
// it may take.

#include "game/game_flow.h"
#include "game/saved_game.h"

#include "support/fake_screen.h"

#include <string>

namespace quintolo::test {

struct GespielteRunde {
    Spielstand S;
    FakeScreen O;

    // Players named "Spieler 1" ...; a seeded game.
    GespielteRunde(int Spieler, std::uint64_t Saat) {
        std::array<std::string, 8> namen{};
        for (int n = 0; n < Spieler; ++n) {
            namen.at(static_cast<std::size_t>(n)) = "Spieler " + std::to_string(n + 1);
        }
        O.namen.push_back(namen);
        ZufallSaeen(S, Saat);
        mnuNeuClick(S, O);
        Anhalten();
    }

    // The dice stop on the faces the game decided for them.
    void Anhalten() { RxDice1Stop(S, O, S.Ziel); }

    // One turn from its roll to the pick; the next-player button after it, unless last.
    void Zug(int Nummer, bool Weiter) {
        if (Nummer % 3 == 0) {
            RxDice1Click(S, O, 1 + Nummer % 5);
            btnWuerfelnClick(S, O);
            Anhalten();
        }
        for (int zeile = 1; zeile <= 13; ++zeile) {
            O.bestaetigungen.push_back(true);
            O.spalten.push_back(std::to_string(zeile));
        }
        for (int zeile = 1; zeile <= 13 && !S.Gewertet; ++zeile) {
            StringGrid1Click(S, O, zeile);
        }
        O.bestaetigungen.clear();
        O.spalten.clear();
        if (Weiter) {
            btnNaechsterClick(S, O);
            Anhalten();
        }
    }

    // Plays this many turns; the last one ends with its pick when Gewertet, else before it.
    void Spiele(int Zuege, bool Gewertet) {
        for (int z = 1; z <= Zuege; ++z) {
            Zug(z, z < Zuege || !Gewertet);
        }
        if (!Gewertet && Zuege % 2 == 1) {
            RxDice1Click(S, O, 2); // a die marked for the next roll
        }
    }

    GespeichertesSpiel Gespeichert(int Spalte = 1, int Zeile = 1) const {
        return {S, Spalte, Zeile};
    }
};

} // namespace quintolo::test
