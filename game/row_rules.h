#pragma once
// The points a roll of five dice is worth in each scoring row.

#include <array>
#include <cstdint>

namespace quintolo {

// The faces of the five dice, 1 to 6; all 0 before the dice have first stopped.
using TWurf = std::array<std::uint8_t, 5>;

// Points of the roll for scoring row 1 to 13, 0 to 50. Row 12 is the plain rule only.
std::uint8_t BerechnePunkte(const TWurf& Wurf, int Zeile);

// True when all five faces are the same face 1 to 6.
bool IstQuintolo(const TWurf& Wurf);

} // namespace quintolo
