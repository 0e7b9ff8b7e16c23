#include "game/scoring.h"

#include <algorithm>

namespace quintolo {
namespace {

bool IstBlank(char c) {
    return c == ' ';
}
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Asks for the row to cross out until an open, allowed row is given, and keeps each number
// read in Zeile.
void FrageOffeneZeile(Spielstand& S, Oberflaeche& O, const TWertung& Spalte) {
    for (;;) {
        S.Zeile = LiesZeile(O.FrageSpalte());
        if (!DarfGestrichenWerden(S.Zeile)) {
            continue;
        }
        if (Wert(Spalte, S.Zeile) >= 0) {
            MeldeBelegt(O);
            continue;
        }
        return;
    }
}

void SchreibeSummen(const Spielstand& S, Oberflaeche& O, const TWertung& Spalte) {
    O.SetzeZelle(S.Spieler, ZeileSumme16, std::to_string(Spalte.Summe16));
    O.SetzeZelle(S.Spieler, ZeileBonus, std::to_string(Spalte.Bonus));
    O.SetzeZelle(S.Spieler, ZeileSumme, std::to_string(Spalte.Summe));
}

// Writes Punkte into row Zeile, then the three sums, into the sheet and the grid.
void Eintragen(const Spielstand& S, Oberflaeche& O, TWertung& Spalte) {
    Spalte.Zeilen[S.Zeile] = S.Punkte;
    Spalte.Summe += S.Punkte;
    O.SetzeZelle(S.Spieler, S.Zeile, Zellentext(S.Punkte));
    SchreibeSummen(S, O, Spalte);
}

void ZaehleQuintoloBonus(TWertung& Spalte) {
    Spalte.Bonus += QuintoloBonus;
    Spalte.Summe += QuintoloBonus;
}

// A further five of a kind into row 12 that holds 50 already: another row is crossed out,
// or in the last round, where no other row is left, only the 100 count.
bool WerteWeiterenQuintolo(Spielstand& S, Oberflaeche& O, TWertung& Spalte) {
    if (S.Runde == Runden) {
        ZaehleQuintoloBonus(Spalte);
        SchreibeSummen(S, O, Spalte);
        return true;
    }
    FrageOffeneZeile(S, O, Spalte);
    ZaehleQuintoloBonus(Spalte);
    Eintragen(S, O, Spalte);
    return true;
}

} // namespace

bool DarfGestrichenWerden(int Zeile) {
    return Zeile >= ErsteZeile && Zeile <= LetzteZeile && Zeile != ZeileQuintolo;
}

bool OffenZumStreichen(const TWertung& Spalte, int Zeile) {
    return DarfGestrichenWerden(Zeile) && Wert(Spalte, Zeile) < 0;
}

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

    // The sum rows and every filled row are refused; only row 12 holding 50 may take a
    // further five of a kind.
    if (IstSummenzeile(S.Zeile)) {
        MeldeBelegt(O);
        return false;
    }
    const std::int32_t v = Wert(spalte, S.Zeile);
    if (v == 0 || (S.Zeile != ZeileQuintolo && v > 0)) {
        MeldeBelegt(O);
        return false;
    }

    // The roll is read here, before any box is shown: a die stopping meanwhile changes nothing.
    S.Punkte = 0;
    const std::uint8_t punkte = BerechnePunkte(S.Wurf, S.Zeile);
    const bool quintolo = IstQuintolo(S.Wurf);

    if (S.Zeile == ZeileQuintolo && v == QuintoloPunkte) {
        if (!quintolo) {
            MeldeBelegt(O);
            return false;
        }
        return WerteWeiterenQuintolo(S, O, spalte); // the crossed-out row gets 0 points
    }
    S.Punkte = punkte;

    // No points: the row is crossed out only if the player says so ("Chance" never asks).
    if (S.Punkte == 0 && S.Zeile != ZeileChance && !FrageStreichen(O)) {
        return false;
    }
    if (IstObereZeile(S.Zeile)) {
        spalte.Summe16 += S.Punkte;
        if (spalte.Summe16 >= ObereGrenze && spalte.Bonus % QuintoloBonus == 0) {
            spalte.Bonus += ObererBonus;
            spalte.Summe += ObererBonus;
        }
    }
    Eintragen(S, O, spalte);
    return true;
}

} // namespace quintolo
