#include "game/game_flow.h"

#include "game/scoring.h"

#include <string>

namespace quintolo {
namespace {

void SchreibeStatus(const Spielstand& S, Oberflaeche& O, const char* Runde, const char* Versuch) {
    O.SetzeStatus(0, Runde + std::to_string(S.Runde));
    O.SetzeStatus(1, "Spieler: " + O.Zelle(S.Spieler, 0));
    O.SetzeStatus(2, Versuch + std::to_string(S.Versuch));
}

} // namespace

void mnuNeuClick(Spielstand& S, Oberflaeche& O) {
    const std::array<std::string, MaxSpieler> namen = O.FrageNamen();
    for (int spalte = 1; spalte <= MaxSpieler; ++spalte) {
        for (int zeile = 0; zeile <= Zeilenzahl; ++zeile) {
            O.SetzeZelle(spalte, zeile, "");
        }
    }
    for (int n = 1; n <= MaxSpieler; ++n) {
        O.SetzeZelle(n, 0, namen[n - 1]);
    }
    for (int zeile = 1; zeile <= Zeilenzahl; ++zeile) {
        O.SetzeZelle(0, zeile, Zeilenname(zeile));
    }
    S.Spielerzahl = 0;
    while (!O.Zelle(S.Spielerzahl + 1, 0).empty()) {
        ++S.Spielerzahl;
    }
    // A game always has a player: with no name given, player 1 plays unnamed.
    if (S.Spielerzahl == 0) {
        S.Spielerzahl = 1;
    }
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        SpalteLeeren(S.Wertung[p]);
    }

    O.AktiviereKnopf(Knopf::Naechster, true);
    O.ZeigeKnopf(Knopf::Naechster, false);
    O.AktiviereKnopf(Knopf::Wuerfeln, true);
    O.ZeigeKnopf(Knopf::Wuerfeln, true);
    O.Wuerfeln();

    S.Versuch = 1;
    S.Spieler = 1;
    S.Runde = 1;
    S.Gewertet = false;
    SchreibeStatus(S, O, "Runde ", "Versuch ");
}

void btnWuerfelnClick(Spielstand& S, Oberflaeche& O) {
    ++S.Versuch;
    O.SetzeStatus(2, "Versuch " + std::to_string(S.Versuch));
    O.Wuerfeln();
    if (S.Versuch == 3) {
        O.AktiviereKnopf(Knopf::Wuerfeln, false);
    }
}

void StringGrid1Click(Spielstand& S, Oberflaeche& O) {
    // One scored pick a turn, and none on dice still in motion.
    if (S.Gewertet || O.WuerfelRollen()) {
        return;
    }
    O.AktiviereKnopf(Knopf::Wuerfeln, false);
    S.Zeile = static_cast<std::uint8_t>(O.AktuelleZeile());
    if (Werten(S, O)) {
        S.Gewertet = true;
        O.ZeigeKnopf(Knopf::Wuerfeln, false);
        O.AktiviereKnopf(Knopf::Wuerfeln, true);
        O.ZeigeKnopf(Knopf::Naechster, true);
    }
}

void btnNaechsterClick(Spielstand& S, Oberflaeche& O) {
    if (S.Spieler < S.Spielerzahl) {
        ++S.Spieler;
    } else {
        S.Spieler = 1;
        ++S.Runde;
    }
    S.Versuch = 1;
    S.Gewertet = false;
    SchreibeStatus(S, O, "Runde: ", "Versuch: ");
    if (S.Runde == Runden && S.Spieler == S.Spielerzahl) {
        O.AktiviereKnopf(Knopf::Naechster, false);
    }
    O.AktiviereKnopf(Knopf::Wuerfeln, true);
    O.ZeigeKnopf(Knopf::Wuerfeln, true);
    O.ZeigeKnopf(Knopf::Naechster, false);
    O.MarkiereAlle();
    O.Wuerfeln();
}

} // namespace quintolo
