#pragma once
// The score sheet: one column per player, thirteen scoring rows and three sums.

#include <array>
#include <cstdint>
#include <string>

namespace quintolo {

// Row numbers of a column, the same as the rows of the score grid.
constexpr int ErsteZeile = 1;       // "Einer"
constexpr int LetzteObereZeile = 6; // "Sechser", the last row that counts for "S. 1-6"
constexpr int LetzteZeile = 13;     // "Chance", the last scoring row
constexpr int ZeileQuintolo = 12;   // five of a kind
constexpr int ZeileChance = 13;
constexpr int ZeileSumme16 = 14; // "S. 1-6"
constexpr int ZeileBonus = 15;
constexpr int ZeileSumme = 16;
constexpr int Zeilenzahl = 16;

constexpr int MaxSpieler = 8;
// A game has as many rounds as scoring rows: one row a turn.
constexpr int Runden = LetzteZeile;

inline constexpr bool IstObereZeile(int Zeile) {
    return Zeile >= ErsteZeile && Zeile <= LetzteObereZeile;
}
inline constexpr bool IstSummenzeile(int Zeile) {
    return Zeile > LetzteZeile && Zeile <= Zeilenzahl;
}

// The upper rows' bonus, once "S. 1-6" reaches its threshold; the points of a five of a kind,
// and the bonus of each further one scored into "Quintolo" while it holds them.
constexpr std::int32_t ObererBonus = 35;
constexpr std::int32_t ObereGrenze = 63;
constexpr std::int32_t QuintoloPunkte = 50;
constexpr std::int32_t QuintoloBonus = 100;

// A scoring row holds -1 while open, 0 when crossed out, otherwise its points.
constexpr std::int32_t Offen = -1;

// The label of row 1 to 16, as column 0 of the grid shows it.
const std::string& Zeilenname(int Zeile);

struct TWertung {
    std::array<std::int32_t, LetzteZeile + 1> Zeilen{}; // indexed 1 to 13; [0] unused
    std::int32_t Summe16 = 0;
    std::int32_t Bonus = 0;
    std::int32_t Summe = 0;
};

// Indexed by player number 1 to 8; [0] unused.
using TWertungen = std::array<TWertung, MaxSpieler + 1>;

// Opens all thirteen rows and sets the sums to 0, as a new game does.
void SpalteLeeren(TWertung& Spalte);

// The value of row 1 to 16: a scoring row, or one of the three sums.
std::int32_t Wert(const TWertung& Spalte, int Zeile);

// The cell text of a scored or crossed-out row: "---" for 0, else the points.
std::string Zellentext(std::int32_t Punkte);

} // namespace quintolo
