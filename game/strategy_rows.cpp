#include "game/strategy_rows.h"

#include <algorithm>
#include <limits>

namespace quintolo {

Wahl Zeilenwerte::Beste(int r) const {
    Wahl beste;
    bool erste = true;
    JedeWahl(r, [&](const Wahl& w) {
        if (erste || w.Wert > beste.Wert) {
            beste = w;
            erste = false;
        }
    });
    return beste;
}

void Zeilenwerte::Bestwerte(std::array<double, Wurfzahl>& Werte) const {
    const Wuerfelmengen& m = Mengen();
    Werte.fill(-std::numeric_limits<double>::infinity());
    for (int i = 0; i < offenZahl_; ++i) {
        const auto z = static_cast<std::size_t>(offen_[static_cast<std::size_t>(i)]);
        if (IstObereZeile(static_cast<int>(z))) {
            for (std::size_t r = 0; r < Wurfzahl; ++r) {
                Werte[r] = std::max(Werte[r], oben_[z][m.Anzahl[ErsterWurf + r][z]]);
            }
        } else if (z == ZeileQuintolo) {
            for (std::size_t r = 0; r < Wurfzahl; ++r) {
                Werte[r] = std::max(Werte[r], m.Quintolo[r] ? quintolo_ : danach_[z]);
            }
        } else {
            const auto& punkte = m.Zeilenpunkte[z];
            for (std::size_t r = 0; r < Wurfzahl; ++r) {
                Werte[r] = std::max(Werte[r], punkte[r] + danach_[z]);
            }
        }
    }
    if (weiterer_) {
        for (std::size_t r = 0; r < Wurfzahl; ++r) {
            Werte[r] = m.Quintolo[r] ? std::max(Werte[r], weitererWert_) : Werte[r];
        }
    }
}

} // namespace quintolo
