/*
 * Works out points from how often each face occurs, so the order of the dice does not matter.
 * BerechnePunkte counts the roll once with Zaehle and applies the rule of the given row; nothing
 * is kept between calls.
 */
#include "game/row_rules.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace quintolo {
namespace {

// How many dice show each face; face 0 (dice not yet stopped) has a counter of its own.
using Anzahlen = std::array<std::uint8_t, 7>;

Anzahlen Zaehle(const TWurf& Wurf) {
    Anzahlen anzahl{};
    for (std::uint8_t w : Wurf) {
        // A face above 6 throws std::out_of_range here, before any points are worked out.
        ++anzahl.at(w);
    }
    return anzahl;
}

unsigned Augensumme(const TWurf& Wurf) {
    unsigned summe = 0;
    for (std::uint8_t w : Wurf) {
        summe += w;
    }
    return summe;
}

bool Enthaelt(const Anzahlen& anzahl, int von, int bis, bool genauEinmal) {
    for (int f = von; f <= bis; ++f) {
        if (genauEinmal ? anzahl[f] != 1 : anzahl[f] < 1) {
            return false;
        }
    }
    return true;
}

} // namespace

std::uint8_t BerechnePunkte(const TWurf& Wurf, int Zeile) {
    const Anzahlen anzahl = Zaehle(Wurf);
    switch (Zeile) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return static_cast<std::uint8_t>(Zeile * anzahl[Zeile]);
    case 7:
    case 8: {
        // Row 7 needs three alike, row 8 four. 5 5 5 2 1 is worth the full 18 in row 7 and 0 in
        // row 8.
        const int noetig = Zeile - 4;
        const bool pasch = std::any_of(anzahl.begin() + 1, anzahl.end(),
                                       [noetig](std::uint8_t n) { return n >= noetig; });
        return pasch ? static_cast<std::uint8_t>(Augensumme(Wurf)) : 0;
    }
    case 9: {
        // The two largest counts decide: 2 2 3 3 3 gives 3 and 2, hence 25, while five alike gives
        // 5 and 0, hence 0.
        std::array<std::uint8_t, 6> sortiert{};
        std::copy(anzahl.begin() + 1, anzahl.end(), sortiert.begin());
        std::sort(sortiert.begin(), sortiert.end(), std::greater<>());
        return sortiert[0] == 3 && sortiert[1] == 2 ? 25 : 0;
    }
    case 10:
        // One die may repeat a face or lie outside the run: 1 2 3 4 4 still scores 30.
        return Enthaelt(anzahl, 1, 4, false) || Enthaelt(anzahl, 2, 5, false) ||
                       Enthaelt(anzahl, 3, 6, false)
                   ? 30
                   : 0;
    case 11:
        return Enthaelt(anzahl, 1, 5, true) || Enthaelt(anzahl, 2, 6, true) ? 40 : 0;
    case 12:
        return IstQuintolo(Wurf) ? 50 : 0;
    case 13:
        return static_cast<std::uint8_t>(Augensumme(Wurf));
    default:
        throw std::out_of_range("not a scoring row: " + std::to_string(Zeile));
    }
}

bool IstQuintolo(const TWurf& Wurf) {
    const Anzahlen anzahl = Zaehle(Wurf);
    // Skips the counter of face 0, so five dice that have not yet stopped do not count as five
    // alike.
    return std::find(anzahl.begin() + 1, anzahl.end(), 5) != anzahl.end();
}

} // namespace quintolo
