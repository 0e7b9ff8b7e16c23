#include "game/strategy_index.h"

#include <algorithm>
#include <stdexcept>

namespace quintolo {
namespace {

constexpr unsigned AlleOberen = 0x3Fu;

unsigned ObenOffen(const Lage& L) {
    return (L.Offen >> 1u) & AlleOberen;
}

// Rows 7 to 11 and 13 as six bits.
unsigned UntenOffen(const Lage& L) {
    return ((L.Offen >> 7u) & 0x1Fu) | ((L.Offen >> 13u & 1u) << 5u);
}

} // namespace

Lagenverzeichnis::Lagenverzeichnis(Sonderregel Regel)
    : quintoloStaende_(Regel == Sonderregel::An ? 3 : 2), regel_(Regel == Sonderregel::An) {
    for (auto& zeile : klasse_) {
        zeile.fill(Keine);
    }
    for (unsigned gefuellt = 0; gefuellt <= AlleOberen; ++gefuellt) {
        // The sums the filled rows can add up to, each row 0 to 5 times its face.
        std::array<bool, ObereGrenze + 1> moeglich{};
        moeglich[0] = true;
        int nochMoeglich = 0;
        for (int z = ErsteZeile; z <= LetzteObereZeile; ++z) {
            if ((gefuellt >> (z - 1) & 1u) == 0) {
                nochMoeglich += 5 * z;
                continue;
            }
            std::array<bool, ObereGrenze + 1> danach{};
            for (int s = 0; s <= ObereGrenze; ++s) {
                for (int n = 0; n <= 5 && moeglich[static_cast<std::size_t>(s)]; ++n) {
                    danach[static_cast<std::size_t>(std::min(ObereGrenze, s + n * z))] = true;
                }
            }
            moeglich = danach;
        }
        const auto offen = static_cast<std::uint8_t>(~gefuellt & AlleOberen);
        std::uint16_t geteilt = Keine; // the class of the sums that can reach 63 no more
        for (int s = 0; s <= ObereGrenze; ++s) {
            if (!moeglich[static_cast<std::size_t>(s)]) {
                continue;
            }
            std::uint16_t& k = klasse_[gefuellt][static_cast<std::size_t>(s)];
            const bool gleich = offen == 0 || s + nochMoeglich < ObereGrenze;
            if (gleich && geteilt != Keine) {
                k = geteilt;
                continue;
            }
            k = static_cast<std::uint16_t>(klassen_.size());
            klassen_.push_back({offen, static_cast<std::uint8_t>(s)});
            if (gleich) {
                geteilt = k;
            }
        }
    }
}

std::size_t Lagenverzeichnis::Index(const Lage& L) const {
    const unsigned gefuellt = ~ObenOffen(L) & AlleOberen;
    const std::uint16_t k = klasse_[gefuellt][std::min<std::size_t>(L.Oben, ObereGrenze)];
    if (k == Keine) {
        throw std::out_of_range("an upper sum the filled rows cannot give");
    }
    std::size_t quintolo = 0;
    if (!L.IstOffen(ZeileQuintolo)) {
        quintolo = regel_ && L.Quintolo50 ? 2 : 1;
    }
    return (static_cast<std::size_t>(k) * 64 + UntenOffen(L)) * quintoloStaende_ + quintolo;
}

Lage Lagenverzeichnis::Vertreter(std::size_t Index) const {
    const std::size_t quintolo = Index % quintoloStaende_;
    const std::size_t unten = Index / quintoloStaende_ % 64;
    const Klasse& k = klassen_.at(Index / quintoloStaende_ / 64);
    Lage l;
    l.Offen = static_cast<std::uint16_t>(k.ObenOffen << 1u | (unten & 0x1Fu) << 7u |
                                         (unten >> 5u) << 13u | (quintolo == 0 ? 1u : 0u) << 12u);
    l.Oben = k.Oben;
    l.Quintolo50 = quintolo == 2;
    return l;
}

const Lagenverzeichnis& Verzeichnis(Sonderregel Regel) {
    static const Lagenverzeichnis an(Sonderregel::An);
    static const Lagenverzeichnis aus(Sonderregel::Aus);
    return Regel == Sonderregel::An ? an : aus;
}

} // namespace quintolo
