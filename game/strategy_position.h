#pragma once
// One player's position between two turns, as far as it matters for the points still to come:
// which rows are open, the sum of the upper rows (capped at 63, where the 35 are reached), and
// whether "Quintolo" holds 50, so that a further five of a kind counts 100.

#include "game/score_sheet.h"

#include <cstdint>

namespace quintolo {

struct Lage {
    std::uint16_t Offen = 0; // bit z set while row z (1 to 13) is open
    std::uint8_t Oben = 0;   // "S. 1-6", at most 63
    bool Quintolo50 = false; // row 12 holds 50

    bool IstOffen(int Zeile) const { return (Offen >> Zeile & 1u) != 0; }
    int OffeneZeilen() const;
    // The position after row Zeile has been filled with these points (0 for crossed out).
    Lage Nach(int Zeile, int Punkte) const;

    bool operator==(const Lage&) const = default;
};

constexpr std::uint16_t AlleZeilenOffen = 0x3FFE; // rows 1 to 13

// The position of a column of the sheet.
Lage LageVon(const TWertung& Spalte);

} // namespace quintolo
