#include "game/strategy_advice.h"

#include "game/saved_game.h"

#include <stdexcept>

namespace quintolo {
namespace {

std::array<double, Wurfzahl> Bestwerte(const Zeilenwerte& Z) {
    std::array<double, Wurfzahl> werte{};
    Z.Bestwerte(werte);
    return werte;
}

Rat Zeilenrat(const Wahl& W) {
    return Zeilenrat(W, W.Wert);
}

} // namespace

Rat Wuerfelrat(unsigned Behalten, double Erwartung) {
    Rat rat;
    rat.Was = Rat::Art::Wuerfeln;
    for (std::size_t i = 0; i < rat.Nochmal.size(); ++i) {
        rat.Nochmal[i] = (Behalten >> i & 1u) == 0;
    }
    rat.Erwartung = Erwartung;
    return rat;
}

Rat Zeilenrat(const Wahl& W, double Erwartung) {
    Rat rat;
    rat.Was = Rat::Art::Zeile;
    rat.Zeile = W.Zeile;
    rat.WeitererQuintolo = W.WeitererQuintolo;
    rat.Streichen = W.Streichen;
    rat.Erwartung = Erwartung;
    return rat;
}

Zugplan::Zugplan(const Strategie& S, const Lage& L, int Uebrig)
    : zeilen_(S.Zeilen(L)), werte_(Bestwerte(zeilen_), Uebrig) {}

double Zugplan::Erwartung() const {
    if (werte_.Uebrig < 2) {
        throw std::invalid_argument("a turn planned only for its later rolls");
    }
    return Anfangswert(werte_);
}

Rat Zugplan::Raten(const TWurf& Wurf, int Uebrig) const {
    if (Uebrig > werte_.Uebrig) {
        throw std::invalid_argument("more rolls left than the turn was planned for");
    }
    const Behalt<double> behalt = BesterBehalt(werte_, Wurf, Uebrig);
    if (!behalt.JetztWaehlen()) {
        return Wuerfelrat(behalt.Wuerfel, behalt.Wert);
    }
    return Zeilenrat(zeilen_.Beste(Mengen().Wurfnummer(Wurf)));
}

int WuerfeUebrig(const Spielstand& Spiel) {
    return Spiel.WuerfelnKnopf.Bedienbar() ? 3 - Spiel.Versuch : 0;
}

Rat Raten(const Strategie& S, const Spielstand& Spiel) {
    const TWertung& spalte = Spiel.Wertung.at(Spiel.Spieler);
    Rat rat;
    if (SpielBeendet(Spiel)) {
        rat.Was = Rat::Art::Ende;
        rat.Erwartung = spalte.Summe;
        return rat;
    }
    const Lage lage = LageVon(spalte);
    if (Spiel.Gewertet) {
        rat.Was = Rat::Art::Naechster;
        rat.Erwartung = spalte.Summe + S.Erwartung(lage);
        return rat;
    }
    // The last roll needs only its best row; the earlier ones the turn as far as they reach.
    const int uebrig = WuerfeUebrig(Spiel);
    rat = uebrig == 0 ? Zeilenrat(S.Zeilen(lage).Beste(Mengen().Wurfnummer(Spiel.Wurf)))
                      : Zugplan(S, lage, uebrig).Raten(Spiel.Wurf, uebrig);
    rat.Erwartung += spalte.Summe;
    return rat;
}

int StreichenRaten(const Strategie& S, const Spielstand& Spiel) {
    // The 100 points come whatever row goes: the row to lose is the one whose loss costs the
    // least of what is still to come.
    const Lage vorher = LageVon(Spiel.Wertung.at(Spiel.Spieler));
    int beste = 0;
    double besterWert = 0;
    for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
        if (!vorher.IstOffen(z)) {
            continue;
        }
        const double wert = S.Erwartung(vorher.Nach(z, 0));
        if (beste == 0 || wert > besterWert) {
            beste = z;
            besterWert = wert;
        }
    }
    return beste;
}

} // namespace quintolo
