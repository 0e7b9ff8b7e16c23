#include "game/strategy_dice.h"

#include <algorithm>
#include <stdexcept>

namespace quintolo {
namespace {

// Size first, then three bits a face: sorting the keys numbers the multisets by size.
std::uint32_t Schluessel(const Augenzahlen& A) {
    std::uint32_t groesse = 0;
    std::uint32_t code = 0;
    for (std::size_t f = 1; f <= 6; ++f) {
        groesse += A[f];
        code = code << 3u | A[f];
    }
    return groesse << 18u | code;
}

Augenzahlen AusSchluessel(std::uint32_t S) {
    Augenzahlen a{};
    for (std::size_t f = 6; f >= 1; --f) {
        a[f] = static_cast<std::uint8_t>(S & 7u);
        S >>= 3u;
    }
    return a;
}

// A roll of the multiset's faces in ascending order.
TWurf Wurf(const Augenzahlen& A) {
    TWurf wurf{};
    std::size_t i = 0;
    for (std::uint8_t f = 1; f <= 6; ++f) {
        for (int n = 0; n < A[f]; ++n) {
            wurf.at(i++) = f;
        }
    }
    return wurf;
}

// The orderings of five dice that show the multiset's faces.
int Anordnungen(const Augenzahlen& A) {
    static constexpr std::array<int, 6> Fakultaet{1, 1, 2, 6, 24, 120};
    int n = Fakultaet[5];
    for (std::size_t f = 1; f <= 6; ++f) {
        n /= Fakultaet.at(A[f]);
    }
    return n;
}

} // namespace

Wuerfelmengen::Wuerfelmengen() {
    std::size_t zahl = 0;
    for (std::uint32_t s = 0; s < (1u << 18u); ++s) {
        const Augenzahlen a = AusSchluessel(s);
        int groesse = 0;
        for (std::size_t f = 1; f <= 6; ++f) {
            groesse += a[f];
        }
        if (groesse <= 5) {
            schluessel_.at(zahl++) = Schluessel(a);
        }
    }
    if (zahl != Mengenzahl) {
        throw std::logic_error("multisets of five dice miscounted");
    }
    std::sort(schluessel_.begin(), schluessel_.end());
    for (std::size_t k = 0; k < Mengenzahl; ++k) {
        Anzahl[k] = AusSchluessel(schluessel_[k] & 0x3FFFFu);
        Groesse[k] = static_cast<std::uint8_t>(schluessel_[k] >> 18u);
    }
    std::size_t weg = 0;
    for (std::size_t k = 0; k < Mengenzahl; ++k) {
        WegAb[k] = static_cast<std::int16_t>(weg);
        for (std::size_t f = 1; f <= 6; ++f) {
            Augenzahlen a = Anzahl[k];
            if (Groesse[k] < 5) {
                ++a[f];
                Dazu.at(k)[f - 1] = static_cast<std::int16_t>(Nummer(a));
                --a[f];
            }
            if (a[f] > 0) {
                --a[f];
                Weg.at(weg++) = static_cast<std::int16_t>(Nummer(a));
            }
        }
    }
    WegAb[Mengenzahl] = static_cast<std::int16_t>(weg);
    for (std::size_t r = 0; r < Wurfzahl; ++r) {
        const Augenzahlen& a = Anzahl[ErsterWurf + r];
        const TWurf wurf = Wurf(a);
        for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
            Punkte[r][static_cast<std::size_t>(z)] = BerechnePunkte(wurf, z);
            Zeilenpunkte[static_cast<std::size_t>(z)][r] = Punkte[r][static_cast<std::size_t>(z)];
        }
        Quintolo[r] = IstQuintolo(wurf);
        Wahrscheinlichkeit[r] = Anordnungen(a) / 7776.0;
    }
}

int Wuerfelmengen::Nummer(const Augenzahlen& A) const {
    const std::uint32_t s = Schluessel(A);
    const auto it = std::lower_bound(schluessel_.begin(), schluessel_.end(), s);
    if (it == schluessel_.end() || *it != s) {
        throw std::out_of_range("no multiset of up to five dice");
    }
    return static_cast<int>(it - schluessel_.begin());
}

int Wuerfelmengen::Nummer(const TWurf& Wurf, unsigned Auswahl) const {
    Augenzahlen a{};
    for (std::size_t i = 0; i < Wurf.size(); ++i) {
        if ((Auswahl >> i & 1u) == 0) {
            continue;
        }
        if (Wurf[i] < 1 || Wurf[i] > 6) {
            throw std::out_of_range("a die without a face");
        }
        ++a[Wurf[i]];
    }
    return Nummer(a);
}

const Wuerfelmengen& Mengen() {
    static const Wuerfelmengen mengen;
    return mengen;
}

} // namespace quintolo
