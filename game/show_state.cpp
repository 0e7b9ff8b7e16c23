#include "game/show_state.h"

namespace quintolo {
namespace {

bool HatGewertet(const TWertung& Spalte) {
    for (int zeile = ErsteZeile; zeile <= LetzteZeile; ++zeile) {
        if (Spalte.Zeilen[static_cast<std::size_t>(zeile)] != Offen) {
            return true;
        }
    }
    return false;
}

void ZeigeSpalte(const Spielstand& S, Oberflaeche& O, int Spieler) {
    const TWertung& spalte = S.Wertung[static_cast<std::size_t>(Spieler)];
    const bool gespielt = Spieler <= S.Spielerzahl;
    for (int zeile = ErsteZeile; zeile <= LetzteZeile; ++zeile) {
        const std::int32_t wert = spalte.Zeilen[static_cast<std::size_t>(zeile)];
        O.SetzeZelle(Spieler, zeile, gespielt && wert != Offen ? Zellentext(wert) : "");
    }
    // The sums show once the player has scored a row, "0" included.
    const bool summen = gespielt && HatGewertet(spalte);
    for (int zeile = ZeileSumme16; zeile <= ZeileSumme; ++zeile) {
        O.SetzeZelle(Spieler, zeile, summen ? std::to_string(Wert(spalte, zeile)) : "");
    }
}

void ZeigeKnopfstand(Oberflaeche& O, Knopf K, const Knopfstand& Stand) {
    O.AktiviereKnopf(K, Stand.Aktiv);
    O.ZeigeKnopf(K, Stand.Sichtbar);
}

} // namespace

std::array<std::string, 3> Statustexte(const Spielstand& S) {
    // Round 1 with player 1 is the new game's turn: no next-player press leads there.
    const bool neu = S.Runde == 1 && S.Spieler == 1;
    const std::string runde = neu ? "Runde " : "Runde: ";
    const std::string versuch = S.Versuch > 1 || neu ? "Versuch " : "Versuch: ";
    return {runde + std::to_string(S.Runde),
            "Spieler: " + S.Namen[static_cast<std::size_t>(S.Spieler)],
            versuch + std::to_string(S.Versuch)};
}

void ZeigeSpielstand(const Spielstand& S, Oberflaeche& O) {
    for (int n = 1; n <= MaxSpieler; ++n) {
        O.SetzeZelle(n, 0, S.Namen[static_cast<std::size_t>(n)]);
        ZeigeSpalte(S, O, n);
    }
    for (int zeile = 1; zeile <= Zeilenzahl; ++zeile) {
        O.SetzeZelle(0, zeile, Zeilenname(zeile));
    }
    ZeigeKnopfstand(O, Knopf::Naechster, S.NaechsterKnopf);
    ZeigeKnopfstand(O, Knopf::Wuerfeln, S.WuerfelnKnopf);
    for (int nr = 1; nr <= 5; ++nr) {
        const auto i = static_cast<std::size_t>(nr - 1);
        O.ZeigeAugen(nr, S.Wurf[i]);
        O.ZeigeWuerfel(nr, S.Markiert[i], S.Rot[i]);
    }
    const std::array<std::string, 3> status = Statustexte(S);
    for (int feld = 0; feld < 3; ++feld) {
        O.SetzeStatus(feld, status[static_cast<std::size_t>(feld)]);
    }
}

} // namespace quintolo
