/*
 * Moves a game forward by changing the shared Spielstand and telling the Oberflaeche what to show.
 * mnuNeuClick sets up the sheet and the first turn. A turn then takes up to two more rolls through
 * btnWuerfelnClick, one accepted pick through StringGrid1Click and the change of player through
 * btnNaechsterClick. WurfUebernehmen must have delivered the faces before a pick, because Werten
 * scores S.Wurf.
 */
#include "game/game_flow.h"

#include "game/scoring.h"

#include <string>

namespace quintolo {
namespace {

Knopfstand& Stand(Spielstand& S, Knopf K) {
    return K == Knopf::Wuerfeln ? S.WuerfelnKnopf : S.NaechsterKnopf;
}

// The buttons are set only through these two, so that the game knows what it offers.
void Zeige(Spielstand& S, Oberflaeche& O, Knopf K, bool Sichtbar) {
    Stand(S, K).Sichtbar = Sichtbar;
    O.ZeigeKnopf(K, Sichtbar);
}

void Aktiviere(Spielstand& S, Oberflaeche& O, Knopf K, bool Aktiv) {
    Stand(S, K).Aktiv = Aktiv;
    O.AktiviereKnopf(K, Aktiv);
}

void SchreibeStatus(const Spielstand& S, Oberflaeche& O, const char* Runde, const char* Versuch) {
    O.SetzeStatus(0, Runde + std::to_string(S.Runde));
    O.SetzeStatus(1, "Spieler: " + S.Namen[S.Spieler]);
    O.SetzeStatus(2, Versuch + std::to_string(S.Versuch));
}

// The players are the names up to the first empty field; a game always has one.
std::uint8_t ZaehleSpieler(const Spielstand& S) {
    // The limit is tested before the name, so the index stays within 8. "Anna", "Ben", "", "Cleo"
    // gives 2: Cleo stands in the grid but gets no turn.
    std::uint8_t zahl = 0;
    while (zahl < MaxSpieler && !S.Namen[zahl + 1].empty()) {
        ++zahl;
    }
    return zahl == 0 ? 1 : zahl;
}

bool LetzterZug(const Spielstand& S) {
    return S.Runde == Runden && S.Spieler == S.Spielerzahl;
}

} // namespace

void mnuNeuClick(Spielstand& S, Oberflaeche& O) {
    // Asked before anything is changed, so the old game stays whole while the dialog is open.
    const std::array<std::string, MaxSpieler> namen = O.FrageNamen();
    for (int spalte = 1; spalte <= MaxSpieler; ++spalte) {
        for (int zeile = 0; zeile <= Zeilenzahl; ++zeile) {
            O.SetzeZelle(spalte, zeile, "");
        }
    }
    for (int n = 1; n <= MaxSpieler; ++n) {
        S.Namen[n] = namen[n - 1];
        O.SetzeZelle(n, 0, S.Namen[n]);
    }
    for (int zeile = 1; zeile <= Zeilenzahl; ++zeile) {
        O.SetzeZelle(0, zeile, Zeilenname(zeile));
    }
    S.Spielerzahl = ZaehleSpieler(S);
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        SpalteLeeren(S.Wertung[p]);
    }

    // The last turn of an earlier game leaves this button inactive.
    Aktiviere(S, O, Knopf::Naechster, true);
    Zeige(S, O, Knopf::Naechster, false);
    Aktiviere(S, O, Knopf::Wuerfeln, true);
    Zeige(S, O, Knopf::Wuerfeln, true);
    O.Wuerfeln();

    S.Versuch = 1;
    S.Spieler = 1;
    S.Runde = 1;
    S.Gewertet = false;
    SchreibeStatus(S, O, "Runde ", "Versuch ");
}

void btnWuerfelnClick(Spielstand& S, Oberflaeche& O) {
    // The handler that opens a turn makes its first roll and sets Versuch to 1, so two clicks (1
    // to 2, 2 to 3) use up the turn.
    if (!S.WuerfelnKnopf.Bedienbar() || S.Versuch >= 3) {
        return;
    }
    ++S.Versuch;
    O.SetzeStatus(2, "Versuch " + std::to_string(S.Versuch));
    O.Wuerfeln();
    if (S.Versuch == 3) {
        Aktiviere(S, O, Knopf::Wuerfeln, false);
    }
}

void StringGrid1Click(Spielstand& S, Oberflaeche& O, int Zeile) {
    // One scored pick a turn, none before the first game, and none on dice still in motion.
    if (S.Gewertet || S.Spieler == 0 || O.WuerfelRollen()) {
        return;
    }
    // Werten may open a box; a roll request arriving meanwhile then fails Bedienbar.
    Aktiviere(S, O, Knopf::Wuerfeln, false);
    S.Zeile = static_cast<std::uint8_t>(Zeile);
    if (Werten(S, O)) {
        S.Gewertet = true;
        Zeige(S, O, Knopf::Wuerfeln, false);
        Aktiviere(S, O, Knopf::Wuerfeln, true);
        Zeige(S, O, Knopf::Naechster, true);
    }
}

void btnNaechsterClick(Spielstand& S, Oberflaeche& O) {
    if (!S.NaechsterKnopf.Bedienbar()) {
        return;
    }
    // With three players, player 3 in round 4 is followed by player 1 in round 5.
    if (S.Spieler < S.Spielerzahl) {
        ++S.Spieler;
    } else {
        S.Spieler = 1;
        ++S.Runde;
    }
    S.Versuch = 1;
    S.Gewertet = false;
    SchreibeStatus(S, O, "Runde: ", "Versuch: ");
    // After the final pick the button is shown but inactive, so Bedienbar refuses it and Runde
    // never passes 13.
    if (LetzterZug(S)) {
        Aktiviere(S, O, Knopf::Naechster, false);
    }
    Aktiviere(S, O, Knopf::Wuerfeln, true);
    Zeige(S, O, Knopf::Wuerfeln, true);
    Zeige(S, O, Knopf::Naechster, false);
    // Must come before the roll, which moves marked dice only.
    O.MarkiereAlle();
    O.Wuerfeln();
}

void WurfUebernehmen(Spielstand& S, const TWurf& Wurf) {
    S.Wurf = Wurf;
}

} // namespace quintolo
