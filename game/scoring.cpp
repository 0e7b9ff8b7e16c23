#include "game/scoring.h"

#include <algorithm>

namespace quintolo {
namespace {

constexpr std::int32_t ObererBonus = 35;
constexpr std::int32_t ObereGrenze = 63;
constexpr std::int32_t QuintoloBonus = 100;

bool IstBlank(char c) {
    return c == ' ';
}
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Rows that an extra five of a kind may cross out.
bool DarfGestrichenWerden(int Zeile) {
    return Zeile >= ErsteZeile && Zeile <= LetzteZeile && Zeile != ZeileQuintolo;
}

// Asks for the row to cross out until an open, allowed row is given.
int FrageOffeneZeile(Spielstand& S, Oberflaeche& O, const TWertung& Spalte) {
    for (;;) {
        S.Zeile = LiesZeile(O.FrageSpalte());
        if (!DarfGestrichenWerden(S.Zeile)) {
            continue;
        }
        if (Wert(Spalte, S.Zeile) >= 0) {
            MeldeBelegt(O);
            continue;
        }
        return S.Zeile;
    }
}

void SchreibeSummen(const Spielstand& S, Oberflaeche& O, const TWertung& Spalte) {
    O.SetzeZelle(S.Spieler, ZeileSumme16, std::to_string(Spalte.Summe16));
    O.SetzeZelle(S.Spieler, ZeileBonus, std::to_string(Spalte.Bonus));
    O.SetzeZelle(S.Spieler, ZeileSumme, std::to_string(Spalte.Summe));
}

} // namespace

KeinIntegerwert::KeinIntegerwert(const std::string& Eintrag)
    : std::runtime_error("'" + Eintrag + "' ist kein gültiger Integerwert") {}

std::uint8_t LiesZeile(const std::string& Eintrag) {
    std::size_t von = 0;
    std::size_t bis = Eintrag.size();
    while (von < bis && IstBlank(Eintrag[von])) {
        ++von;
    }
    while (bis > von && IstBlank(Eintrag[bis - 1])) {
        --bis;
    }
    if (von == bis) {
        throw KeinIntegerwert(Eintrag);
    }
    unsigned zahl = 0;
    for (std::size_t i = von; i < bis; ++i) {
        if (!IstZiffer(Eintrag[i])) {
            throw KeinIntegerwert(Eintrag);
        }
        zahl = std::min(99u, zahl * 10 + static_cast<unsigned>(Eintrag[i] - '0'));
    }
    return static_cast<std::uint8_t>(zahl);
}

void MeldeBelegt(Oberflaeche& O) {
    O.ZeigeInformation("Die Spalte ist schon belegt!");
}

bool FrageStreichen(Oberflaeche& O) {
    return O.FrageBestaetigung("Sind Sie sicher, daß Sie die Spalte streichen wollen?");
}

bool Werten(Spielstand& S, Oberflaeche& O) {
    TWertung& spalte = S.Wertung.at(S.Spieler);

    // A filled row, or a sum row, is refused; row 12 holding 50 may take an extra five of a kind.
    const std::int32_t v = Wert(spalte, S.Zeile);
    if (v == 0 || (S.Zeile != ZeileQuintolo && v > 0)) {
        MeldeBelegt(O);
        return false;
    }

    // The roll is read here, before any box is shown: a die stopping meanwhile changes nothing.
    S.Punkte = 0;
    const bool quintolo = IstQuintolo(S.Wurf);
    const std::uint8_t punkte = S.Zeile == ZeileQuintolo ? 0 : BerechnePunkte(S.Wurf, S.Zeile);

    if (S.Zeile <= 6) {
        S.Punkte = punkte;
        if (S.Punkte == 0 && !FrageStreichen(O)) {
            return false;
        }
        spalte.Summe16 += S.Punkte;
        if (spalte.Summe16 >= ObereGrenze && spalte.Bonus % QuintoloBonus == 0) {
            spalte.Bonus += ObererBonus;
            spalte.Summe += ObererBonus;
        }
    } else if (S.Zeile <= 11) {
        S.Punkte = punkte;
        if (S.Punkte == 0 && !FrageStreichen(O)) {
            return false;
        }
    } else if (S.Zeile == ZeileQuintolo) {
        const bool belegt = v > 0;
        if (!quintolo && belegt) {
            MeldeBelegt(O);
            return false;
        }
        if (!quintolo) {
            if (!FrageStreichen(O)) {
                return false;
            }
        } else if (!belegt) {
            S.Punkte = 50;
        } else if (S.Runde == 13) {
            // The last round leaves no other row to cross out: only the 100 count.
            spalte.Bonus += QuintoloBonus;
            spalte.Summe += QuintoloBonus;
            SchreibeSummen(S, O, spalte);
            return true;
        } else {
            FrageOffeneZeile(S, O, spalte);
            S.Punkte = 0;
            spalte.Bonus += QuintoloBonus;
            spalte.Summe += QuintoloBonus;
        }
    } else {
        S.Punkte = punkte; // "Chance": no question, even for 0
    }

    spalte.Zeilen[S.Zeile] = S.Punkte;
    spalte.Summe += S.Punkte;
    O.SetzeZelle(S.Spieler, S.Zeile, Zellentext(S.Punkte));
    SchreibeSummen(S, O, spalte);
    return true;
}

} // namespace quintolo
