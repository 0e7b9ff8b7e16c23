#pragma once
// The game's very last turn played to win. Every other total is final then, so a computer seat
// plays for its chance of winning instead of its expected total: a finish alone at the top
// counts 1, a finish shared by k players 1/k. Between choices of the same chance the larger
// expected total decides.

#include "game/strategy_advice.h"

#include <cstdint>
#include <span>

namespace quintolo {

// Its Erwartung is the expected final total under this play.
struct Siegrat : Rat {
    double Gewinnchance = 0; // the chance of winning, ties shared
};

// The advice that a computer seat and the hint follow: in the game's last turn the play to win
// against the other players' totals, in any other the play for the expected total.
Rat BesterZug(const Strategie& S, const Spielstand& Spiel);

// The advice for the current player in the game's last turn, its dice at rest, given the final
// totals of the other players. Throws std::invalid_argument for any other turn.
Siegrat LetztenZugRaten(const Spielstand& Spiel, std::span<const std::int32_t> AndereSummen);

} // namespace quintolo
