#include "game/strategy_position.h"

#include <algorithm>
#include <bit>

namespace quintolo {

int Lage::OffeneZeilen() const {
    return std::popcount(Offen);
}

Lage Lage::Nach(int Zeile, int Punkte) const {
    Lage l = *this;
    l.Offen = static_cast<std::uint16_t>(Offen & ~(1u << Zeile));
    if (IstObereZeile(Zeile)) {
        l.Oben = static_cast<std::uint8_t>(std::min<int>(ObereGrenze, Oben + Punkte));
    }
    if (Zeile == ZeileQuintolo) {
        l.Quintolo50 = Punkte == QuintoloPunkte;
    }
    return l;
}

Lage LageVon(const TWertung& Spalte) {
    Lage l;
    for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
        if (Spalte.Zeilen[static_cast<std::size_t>(z)] == Offen) {
            l.Offen = static_cast<std::uint16_t>(l.Offen | 1u << z);
        }
    }
    l.Oben = static_cast<std::uint8_t>(std::clamp<std::int32_t>(Spalte.Summe16, 0, ObereGrenze));
    l.Quintolo50 = Spalte.Zeilen[ZeileQuintolo] == QuintoloPunkte;
    return l;
}

} // namespace quintolo
