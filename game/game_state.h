#pragma once
// All the state of a game, owned by whoever runs it and kept for the whole run.

#include "game/random_source.h"
#include "game/row_rules.h"
#include "game/score_sheet.h"

#include <array>
#include <cstdint>
#include <string>

namespace quintolo {

// Per die, left to right.
using TWuerfelBits = std::array<bool, 5>;

// What the game last set for one of the two turn buttons.
struct Knopfstand {
    bool Sichtbar = false;
    bool Aktiv = false;

    bool Bedienbar() const { return Sichtbar && Aktiv; }
};

struct Spielstand {
    std::uint8_t Spielerzahl = 0; // players of the current game, 1 to 8
    std::uint8_t Runde = 0;       // 1 to 13
    std::uint8_t Versuch = 0;     // rolls of the current turn, 1 to 3
    std::uint8_t Spieler = 0;     // current player, 1 to Spielerzahl
    std::uint8_t Zeile = 0;       // the picked row, 1 to 16
    std::uint8_t Punkte = 0;      // the points of the pick, 0 to 50
    TWertungen Wertung{};
    TWurf Wurf{}; // the faces at the latest stop of any die
    // The faces that the dice set rolling last are heading for, decided as the roll starts.
    TWurf Ziel{};
    // The dice marked for the next roll (the dice's tags) and the dice shown red. The two go
    // together, but for a click during a roll, until the next stop clears both.
    TWuerfelBits Markiert{};
    TWuerfelBits Rot{};
    // Where the faces of every roll come from; seeded at each new game.
    Zufall Wuerfelzufall{};
    // The names as typed into the eight fields, indexed by seat 1 to 8; [0] unused.
    std::array<std::string, MaxSpieler + 1> Namen{};
    // Set once the turn's pick has been scored; further picks wait for the next turn.
    bool Gewertet = false;
    // The roll button and the next-player button as the game last set them: a request from a
    // button that the game has not offered is refused, whatever the window sends.
    Knopfstand WuerfelnKnopf{};
    Knopfstand NaechsterKnopf{};
};

// The turn in hand is the game's last: round 13, the last player.
inline bool LetzterZug(const Spielstand& S) {
    return S.Runde == Runden && S.Spieler == S.Spielerzahl;
}

// The game is over: its last turn has scored its pick.
inline bool SpielBeendet(const Spielstand& S) {
    return S.Gewertet && LetzterZug(S);
}

} // namespace quintolo
