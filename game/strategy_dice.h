#pragma once
// The dice as the strategy counts them: a roll, or the dice kept from it, is a multiset of faces,
// since the order of the dice plays no part in any row. There are 462 multisets of 0 to 5 dice,
// numbered by size, smallest first; the 252 rolls of all five come last.

#include "game/row_rules.h"
#include "game/score_sheet.h"

#include <array>
#include <cstdint>

namespace quintolo {

constexpr int Mengenzahl = 462;
constexpr int Wurfzahl = 252;
constexpr int ErsterWurf = Mengenzahl - Wurfzahl; // the number of the first roll of five

// How many dice of the multiset show each face 1 to 6 ([0] unused).
using Augenzahlen = std::array<std::uint8_t, 7>;

struct Wuerfelmengen {
    Wuerfelmengen();

    std::array<Augenzahlen, Mengenzahl> Anzahl{};
    std::array<std::uint8_t, Mengenzahl> Groesse{};
    // The multiset with one die of face f + 1 more; only for the multisets of fewer than five.
    std::array<std::array<std::int16_t, 6>, ErsterWurf> Dazu{};
    // The multisets with one die less: those of multiset k are Weg[WegAb[k]] up to
    // Weg[WegAb[k + 1]], one for each face it shows.
    std::array<std::int16_t, Mengenzahl + 1> WegAb{};
    std::array<std::int16_t, 1260> Weg{};
    // By roll, 0 to 251 (the multiset ErsterWurf + roll): the points in each scoring row as
    // the game's own rules give them ([0] unused), whether it is five of a kind, and its
    // chance when all five dice are rolled.
    std::array<std::array<std::uint8_t, LetzteZeile + 1>, Wurfzahl> Punkte{};
    // The same by row, then roll.
    std::array<std::array<std::uint8_t, Wurfzahl>, LetzteZeile + 1> Zeilenpunkte{};
    std::array<bool, Wurfzahl> Quintolo{};
    std::array<double, Wurfzahl> Wahrscheinlichkeit{};

    // The number of a multiset of up to five dice.
    int Nummer(const Augenzahlen& A) const;
    // The number of the multiset of the dice whose bit is set in Auswahl (bit i for die i).
    int Nummer(const TWurf& Wurf, unsigned Auswahl) const;
    // The roll's number, 0 to 251.
    int Wurfnummer(const TWurf& Wurf) const { return Nummer(Wurf, 0x1Fu) - ErsterWurf; }

private:
    std::array<std::uint32_t, Mengenzahl> schluessel_{}; // sorted, for Nummer
};

// The multisets, counted once; shared read-only by every thread.
const Wuerfelmengen& Mengen();

} // namespace quintolo
