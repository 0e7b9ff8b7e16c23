// Which states a game can reach, for a kept game to be believed: the checks of SpielstandGueltig.

#include "game/saved_game.h"

#include <algorithm>

namespace quintolo {
namespace {

// Whether a row can hold the value by the row rules: open, crossed out, or points it can give.
bool WertMoeglich(int Zeile, std::int32_t Wert) {
    if (Wert == Offen || Wert == 0) {
        return true;
    }
    if (IstObereZeile(Zeile)) {
        return Wert > 0 && Wert % Zeile == 0 && Wert <= 5 * Zeile;
    }
    switch (Zeile) {
    case 7:
    case 8:
    case ZeileChance:
        return Wert >= 5 && Wert <= 30;
    case 9:
        return Wert == 25;
    case 10:
        return Wert == 30;
    case 11:
        return Wert == 40;
    case ZeileQuintolo:
        return Wert == 50;
    default:
        return false;
    }
}

// The rows the player has filled in the turns played so far, one a turn; an extra five of a
// kind in the last round fills none.
bool SpalteGueltig(const Spielstand& S, int Spieler) {
    const TWertung& s = S.Wertung[static_cast<std::size_t>(Spieler)];
    std::int32_t oben = 0;
    std::int32_t alle = 0;
    int gefuellt = 0;
    int gestrichen = 0;
    for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
        const std::int32_t wert = s.Zeilen[static_cast<std::size_t>(z)];
        if (!WertMoeglich(z, wert)) {
            return false;
        }
        if (wert != Offen) {
            ++gefuellt;
            gestrichen += wert == 0 ? 1 : 0;
            alle += wert;
            oben += IstObereZeile(z) ? wert : 0;
        }
    }
    const std::int32_t obererBonus = oben >= 63 ? 35 : 0;
    const std::int32_t extra = s.Bonus - obererBonus;
    // The total counts every bonus, the 35 of the upper rows as well.
    if (s.Summe16 != oben || extra < 0 || extra % 100 != 0 || s.Summe != alle + s.Bonus) {
        return false;
    }
    const int extraQuintolos = extra / 100;
    const int zuege =
        S.Runde - 1 + (Spieler < S.Spieler ? 1 : 0) + (Spieler == S.Spieler && S.Gewertet ? 1 : 0);
    if (extraQuintolos == 0) {
        return gefuellt == zuege;
    }
    // Each extra five of a kind needs the 50 from an earlier turn. In the last round it fills
    // no row; before it, it crossed out one, in one of the turns of rounds 1 to 12 that
    // followed the 50.
    if (s.Zeilen[ZeileQuintolo] != 50) {
        return false;
    }
    const bool letzteOhneZeile = zuege == Runden && gefuellt == Runden - 1;
    if (gefuellt != zuege && !letzteOhneZeile) {
        return false;
    }
    const int vorher = extraQuintolos - (letzteOhneZeile ? 1 : 0);
    return vorher <= gestrichen && vorher < std::min(zuege, Runden - 1);
}

bool WurfGueltig(const TWurf& Wurf) {
    for (const std::uint8_t f : Wurf) {
        if (f < 1 || f > 6) {
            return false;
        }
    }
    return true;
}

bool KnoepfeGueltig(const Spielstand& S) {
    if (S.NaechsterKnopf.Aktiv == LetzterZug(S)) {
        return false;
    }
    if (S.Gewertet) {
        return !S.WuerfelnKnopf.Sichtbar && S.WuerfelnKnopf.Aktiv && S.NaechsterKnopf.Sichtbar;
    }
    return S.WuerfelnKnopf.Sichtbar && !S.NaechsterKnopf.Sichtbar &&
           !(S.Versuch == 3 && S.WuerfelnKnopf.Aktiv);
}

bool NamenGueltig(const Spielstand& S) {
    int zahl = 0;
    while (zahl < MaxSpieler && !S.Namen[static_cast<std::size_t>(zahl + 1)].empty()) {
        ++zahl;
    }
    return S.Spielerzahl == (zahl == 0 ? 1 : zahl);
}

} // namespace

bool SpielstandGueltig(const GespeichertesSpiel& G) {
    const Spielstand& S = G.Spiel;
    if (S.Spielerzahl < 1 || S.Spielerzahl > MaxSpieler || S.Runde < 1 || S.Runde > Runden ||
        S.Versuch < 1 || S.Versuch > 3 || S.Spieler < 1 || S.Spieler > S.Spielerzahl ||
        S.Zeile > 99 || S.Punkte > 50) {
        return false;
    }
    if (G.Spalte < 1 || G.Spalte > MaxSpieler || G.Zeile < 1 || G.Zeile > Zeilenzahl) {
        return false;
    }
    // Kept only while the dice rest: the faces are those the game decided, marks and red agree.
    if (!WurfGueltig(S.Wurf) || S.Ziel != S.Wurf || S.Markiert != S.Rot) {
        return false;
    }
    if (!KnoepfeGueltig(S) || !NamenGueltig(S)) {
        return false;
    }
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        if (!SpalteGueltig(S, p)) {
            return false;
        }
    }
    return true;
}

} // namespace quintolo
