/*
 * Resets, reads and labels a player's column. The three sums are stored fields that Wert returns
 * without adding up rows, so code that writes a row must update them too.
 */
#include "game/score_sheet.h"

#include <stdexcept>

namespace quintolo {

const std::string& Zeilenname(int Zeile) {
    static const std::array<std::string, Zeilenzahl + 1> namen{
        "",         "Einer",     "Zweier",    "Dreier",     "Vierer",     "Fünfer",
        "Sechser",  "3er-Pasch", "4er-Pasch", "Full House", "kl. Straße", "gr. Straße",
        "Quintolo", "Chance",    "S. 1-6",    "Bonus",      "Summe"};
    // A negative number becomes a huge index, so at() throws for it as it does for 17.
    return namen.at(static_cast<std::size_t>(Zeile));
}

void SpalteLeeren(TWertung& Spalte) {
    Spalte.Zeilen.fill(Offen);
    Spalte.Zeilen[0] = 0;
    Spalte.Summe16 = 0;
    Spalte.Bonus = 0;
    Spalte.Summe = 0;
}

std::int32_t Wert(const TWertung& Spalte, int Zeile) {
    switch (Zeile) {
    case ZeileSumme16:
        return Spalte.Summe16;
    case ZeileBonus:
        return Spalte.Bonus;
    case ZeileSumme:
        return Spalte.Summe;
    default:
        // Row 0 exists in the array but is refused too.
        if (Zeile < ErsteZeile || Zeile > LetzteZeile) {
            throw std::out_of_range("row " + std::to_string(Zeile));
        }
        return Spalte.Zeilen[static_cast<std::size_t>(Zeile)];
    }
}

std::string Zellentext(std::int32_t Punkte) {
    return Punkte == 0 ? std::string("---") : std::to_string(Punkte);
}

} // namespace quintolo
