#pragma once
// The pick at the end of a turn: which rows the roll may go into, and what each is worth to the
// rest of the game, that is its points and bonuses and the expected points still to come after
// it. Those come from the table between turns, or are 0 where the game ends with the pick.

#include "game/strategy_dice.h"
#include "game/strategy_position.h"

#include <array>
#include <cstdint>

namespace quintolo {

// Whether a further five of a kind into "Quintolo" holding 50 counts 100 and crosses out
// another row, as the game plays it, or is refused as a filled row.
enum class Sonderregel { An, Aus };

// One way to end the turn with a roll: the row picked (0 points cross it out) or, for a further
// five of a kind into row 12, the row crossed out with it (0 in the last round, where none is),
// and its worth.
struct Wahl {
    int Zeile = 0;
    bool WeitererQuintolo = false;
    int Streichen = 0;
    double Wert = 0;
};

// What every pick from one position is worth, worked out once for all 252 rolls.
class Zeilenwerte {
public:
    // Danach(Lage) gives the expected points still to come from a position after the pick.
    template <class Danach> Zeilenwerte(const Lage& Vorher, Sonderregel Regel, Danach&& Nachher);

    // Calls f(Wahl) for each pick the roll r (0 to 251) allows.
    template <class F> void JedeWahl(int r, F&& f) const;
    // The pick worth most; of equal ones the lowest row.
    Wahl Beste(int r) const;
    // Beste(r).Wert for every roll at once.
    void Bestwerte(std::array<double, Wurfzahl>& Werte) const;

private:
    Lage vorher_;
    std::array<std::uint8_t, LetzteZeile> offen_{}; // the open rows, ascending
    int offenZahl_ = 0;
    // By upper row and the count of its face in the roll: its points, the 35 if they are
    // reached now, and what comes after.
    std::array<std::array<double, 6>, LetzteObereZeile + 1> oben_{};
    // By row: what comes after a pick of its points; [12] after a cross-out of row 12.
    std::array<double, LetzteZeile + 1> danach_{};
    double quintolo_ = 0; // five of a kind into an open row 12: the 50 and what comes after
    bool weiterer_ = false;
    double weitererWert_ = 0;
    int streichen_ = 0;
};

template <class Danach>
Zeilenwerte::Zeilenwerte(const Lage& Vorher, Sonderregel Regel, Danach&& Nachher)
    : vorher_(Vorher) {
    for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
        if (!Vorher.IstOffen(z)) {
            continue;
        }
        offen_[static_cast<std::size_t>(offenZahl_++)] = static_cast<std::uint8_t>(z);
        if (IstObereZeile(z)) {
            for (int n = 0; n <= 5; ++n) {
                const int punkte = n * z;
                const bool bonus = Vorher.Oben < ObereGrenze && Vorher.Oben + punkte >= ObereGrenze;
                oben_[static_cast<std::size_t>(z)][static_cast<std::size_t>(n)] =
                    punkte + (bonus ? ObererBonus : 0) + Nachher(Vorher.Nach(z, punkte));
            }
        } else {
            danach_[static_cast<std::size_t>(z)] = Nachher(Vorher.Nach(z, 0));
        }
    }
    if (Vorher.IstOffen(ZeileQuintolo)) {
        quintolo_ = QuintoloPunkte + Nachher(Vorher.Nach(ZeileQuintolo, QuintoloPunkte));
    }
    weiterer_ = Regel == Sonderregel::An && Vorher.Quintolo50 && offenZahl_ > 0;
    if (weiterer_ && offenZahl_ == 1) {
        weitererWert_ = QuintoloBonus; // the last round: no row is crossed out, the game ends
    } else if (weiterer_) {
        bool erste = true;
        for (int i = 0; i < offenZahl_; ++i) {
            const int z = offen_[static_cast<std::size_t>(i)];
            const double wert = QuintoloBonus + Nachher(Vorher.Nach(z, 0));
            if (erste || wert > weitererWert_) {
                weitererWert_ = wert;
                streichen_ = z;
                erste = false;
            }
        }
    }
}

template <class F> void Zeilenwerte::JedeWahl(int r, F&& f) const {
    const Wuerfelmengen& m = Mengen();
    const auto& punkte = m.Punkte[static_cast<std::size_t>(r)];
    const bool quintolo = m.Quintolo[static_cast<std::size_t>(r)];
    for (int i = 0; i < offenZahl_; ++i) {
        const int z = offen_[static_cast<std::size_t>(i)];
        const auto zeile = static_cast<std::size_t>(z);
        if (IstObereZeile(z)) {
            f(Wahl{z, false, 0, oben_[zeile][punkte[zeile] / zeile]});
        } else if (z == ZeileQuintolo && quintolo) {
            f(Wahl{z, false, 0, quintolo_});
        } else {
            f(Wahl{z, false, 0, punkte[zeile] + danach_[zeile]});
        }
    }
    if (weiterer_ && quintolo) {
        f(Wahl{ZeileQuintolo, true, streichen_, weitererWert_});
    }
}

} // namespace quintolo
