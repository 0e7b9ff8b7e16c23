#pragma once
// The turn in hand, from the last roll back to the first: what a roll of five is worth with
// 0, 1 or 2 rolls left, and what the dice kept from it are worth before the others are rolled
// again. Given what every roll is worth at the pick, a keep's worth is the average over the
// faces of each die rolled again, and a roll's worth is that of its best keep, all five kept
// (no die rolled) included. The worth is any type that adds, takes a sixth (Sechstel) and
// compares with <: the expected points, or a chance to win with the points beside it.

#include "game/strategy_dice.h"

#include <algorithm>
#include <bit>

namespace quintolo {

inline double Sechstel(double Summe) {
    return Summe / 6.0;
}

template <class T> using Mengenwerte = std::array<T, Mengenzahl>;

// In: Werte[ErsterWurf + r], the worth of each roll r. Out: Werte[k] for the multisets k of
// fewer than five, the worth of keeping k and rolling the other dice once.
template <class T> void Mitteln(Mengenwerte<T>& Werte) {
    const Wuerfelmengen& m = Mengen();
    for (int k = ErsterWurf - 1; k >= 0; --k) {
        const auto& dazu = m.Dazu[static_cast<std::size_t>(k)];
        T summe = Werte[static_cast<std::size_t>(dazu[0])];
        for (std::size_t f = 1; f < 6; ++f) {
            summe = summe + Werte[static_cast<std::size_t>(dazu[f])];
        }
        Werte[static_cast<std::size_t>(k)] = Sechstel(summe);
    }
}

// In: Behalten[k], the worth of keeping each multiset k. Out: Bestes[k], the worth of the best
// multiset within k (k itself included); for a roll, what it is worth before the keep is chosen.
template <class T> void Waehlen(const Mengenwerte<T>& Behalten, Mengenwerte<T>& Bestes) {
    const Wuerfelmengen& m = Mengen();
    for (std::size_t k = 0; k < Mengenzahl; ++k) {
        T best = Behalten[k];
        const auto bis = static_cast<std::size_t>(m.WegAb[k + 1]);
        for (auto i = static_cast<std::size_t>(m.WegAb[k]); i < bis; ++i) {
            const T& weniger = Bestes[static_cast<std::size_t>(m.Weg[i])];
            best = best < weniger ? weniger : best;
        }
        Bestes[k] = best;
    }
}

// The worths of a turn by the number of rolls left. Nach[n][ErsterWurf + r] is roll r with n
// rolls left; Nach[0][k] and Nach[1][k], for fewer than five dice, are keeping k with 1 or 2
// rolls left, so that keeping all five is the roll itself with one roll fewer.
template <class T> struct Zugwerte {
    std::array<Mengenwerte<T>, 3> Nach{};
    int Uebrig = 0; // worked out up to this many rolls left

    // From the worth of each roll at the pick, Endwerte[r]; only as far as up to Uebrig rolls
    // left (0 to 2) need.
    explicit Zugwerte(const std::array<T, Wurfzahl>& Endwerte, int Bis = 2) : Uebrig(Bis) {
        std::copy(Endwerte.begin(), Endwerte.end(), Nach[0].begin() + ErsterWurf);
        if (Bis >= 1) {
            Mitteln(Nach[0]);
        }
        if (Bis >= 2) {
            Waehlen(Nach[0], Nach[1]);
            Mitteln(Nach[1]);
            Waehlen(Nach[1], Nach[2]);
        }
    }

    // Keeping multiset k, of fewer than five dice, with Uebrig rolls left (1 or 2).
    const T& Behalten(int k, int Uebrig) const {
        return Nach.at(static_cast<std::size_t>(Uebrig - 1))[static_cast<std::size_t>(k)];
    }
    // Roll r with Uebrig rolls left (0 to 2).
    const T& Wurf(int r, int Uebrig) const {
        return Nach.at(static_cast<std::size_t>(Uebrig))[static_cast<std::size_t>(ErsterWurf + r)];
    }
};

// The dice to keep from a roll: bit i for die i, all five when the roll is best picked now.
template <class T> struct Behalt {
    unsigned Wuerfel = 0x1Fu;
    T Wert{};

    bool JetztWaehlen() const { return Wuerfel == 0x1Fu; }
};

// The keep worth most with Uebrig rolls left (0 to 2). Of equal worths, picking now goes first,
// then keeping more dice, then keeping the dice further left.
template <class T> Behalt<T> BesterBehalt(const Zugwerte<T>& Z, const TWurf& Wurf, int Uebrig) {
    const Wuerfelmengen& m = Mengen();
    Behalt<T> best{0x1Fu, Z.Wurf(m.Wurfnummer(Wurf), 0)};
    if (Uebrig <= 0) {
        return best;
    }
    for (int zahl = 4; zahl >= 0; --zahl) {
        for (unsigned wuerfel = 0; wuerfel < 0x1Fu; ++wuerfel) {
            if (std::popcount(wuerfel) != zahl) {
                continue;
            }
            const T& wert = Z.Behalten(m.Nummer(Wurf, wuerfel), Uebrig);
            if (best.Wert < wert) {
                best = {wuerfel, wert};
            }
        }
    }
    return best;
}

// The expected worth of the turn before its first roll.
inline double Anfangswert(const Zugwerte<double>& Z) {
    const Wuerfelmengen& m = Mengen();
    double summe = 0;
    for (int r = 0; r < Wurfzahl; ++r) {
        summe += m.Wahrscheinlichkeit[static_cast<std::size_t>(r)] * Z.Wurf(r, 2);
    }
    return summe;
}

} // namespace quintolo
