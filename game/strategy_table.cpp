#include "game/strategy_table.h"

#include "game/strategy_index.h"
#include "game/strategy_turn.h"

#include <stdexcept>

namespace quintolo {

Strategie::Strategie(Sonderregel Regel) : regel_(Regel) {}

Strategie::Strategie(Sonderregel Regel, std::span<const double> Werte)
    : regel_(Regel), werte_(Werte) {
    if (Werte.size() != Groesse(Regel)) {
        throw std::invalid_argument("a table of " + std::to_string(Werte.size()) + " values, not " +
                                    std::to_string(Groesse(Regel)));
    }
}

std::size_t Strategie::Groesse(Sonderregel Regel) {
    return Verzeichnis(Regel).Groesse();
}

double Strategie::Erwartung(const Lage& L) const {
    return L.Offen == 0 ? 0.0 : werte_[Verzeichnis(regel_).Index(L)];
}

Zeilenwerte Strategie::Zeilen(const Lage& L) const {
    return Zeilenwerte(L, regel_, [this](const Lage& Danach) { return Erwartung(Danach); });
}

Strategie Strategie::Machen(Sonderregel Regel) {
    const Lagenverzeichnis& verzeichnis = Verzeichnis(Regel);
    Strategie s(Regel);
    s.eigene_.assign(verzeichnis.Groesse(), 0.0);
    s.werte_ = s.eigene_;
    // Each position needs only those with one row fewer open: fewest open rows first.
    std::vector<std::vector<std::size_t>> nachOffen(LetzteZeile + 1);
    for (std::size_t i = 0; i < verzeichnis.Groesse(); ++i) {
        nachOffen.at(static_cast<std::size_t>(verzeichnis.Vertreter(i).OffeneZeilen()))
            .push_back(i);
    }
    std::array<double, Wurfzahl> endwerte{};
    for (int offen = 1; offen <= LetzteZeile; ++offen) {
        for (const std::size_t i : nachOffen[static_cast<std::size_t>(offen)]) {
            s.Zeilen(verzeichnis.Vertreter(i)).Bestwerte(endwerte);
            s.eigene_[i] = Anfangswert(Zugwerte<double>(endwerte));
        }
    }
    return s;
}

} // namespace quintolo
