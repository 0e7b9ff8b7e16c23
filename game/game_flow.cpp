#include "game/game_flow.h"

#include "game/scoring.h"
#include "game/show_state.h"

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

// Every marked die rolls; the faces it will show at its stop are decided here and now.
void Wuerfeln(Spielstand& S, Oberflaeche& O) {
    TWurf ziele{};
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        if (S.Markiert[i]) {
            S.Ziel[i] = S.Wuerfelzufall.Augen();
            ziele[i] = S.Ziel[i];
        }
    }
    O.Wuerfeln(ziele);
}

} // namespace

void mnuNeuClick(Spielstand& S, Oberflaeche& O) {
    const std::array<std::string, MaxSpieler> namen = O.FrageNamen();
    for (int n = 1; n <= MaxSpieler; ++n) {
        S.Namen[static_cast<std::size_t>(n)] = namen[static_cast<std::size_t>(n - 1)];
    }
    S.Spielerzahl = ZaehleSpieler(S);
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        SpalteLeeren(S.Wertung[static_cast<std::size_t>(p)]);
    }
    S.NaechsterKnopf = {false, true};
    S.WuerfelnKnopf = {true, true};
    S.Versuch = 1;
    S.Spieler = 1;
    S.Runde = 1;
    S.Gewertet = false;
    // A new game rolls all five dice, none of them red; the screen shows it so below.
    S.Markiert.fill(true);
    S.Rot.fill(false);
    ZeigeSpielstand(S, O);
    Wuerfeln(S, O);
}

void btnWuerfelnClick(Spielstand& S, Oberflaeche& O) {
    if (!S.WuerfelnKnopf.Bedienbar() || S.Versuch >= 3) {
        return;
    }
    ++S.Versuch;
    O.SetzeStatus(2, "Versuch " + std::to_string(S.Versuch));
    Wuerfeln(S, O);
    if (S.Versuch == 3) {
        Aktiviere(S, O, Knopf::Wuerfeln, false);
    }
}

void StringGrid1Click(Spielstand& S, Oberflaeche& O, int Zeile) {
    // One scored pick a turn, and none before the first game.
    if (S.Gewertet || S.Spieler == 0) {
        return;
    }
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
    if (S.Spieler < S.Spielerzahl) {
        ++S.Spieler;
    } else {
        S.Spieler = 1;
        ++S.Runde;
    }
    S.Versuch = 1;
    S.Gewertet = false;
    SchreibeStatus(S, O, "Runde: ", "Versuch: ");
    if (LetzterZug(S)) {
        Aktiviere(S, O, Knopf::Naechster, false);
    }
    Aktiviere(S, O, Knopf::Wuerfeln, true);
    Zeige(S, O, Knopf::Wuerfeln, true);
    Zeige(S, O, Knopf::Naechster, false);
    S.Markiert.fill(true);
    O.MarkiereAlle();
    Wuerfeln(S, O);
}

void RxDice1Click(Spielstand& S, Oberflaeche& O, int Nr) {
    if (Nr < 1 || Nr > 5) {
        return;
    }
    const auto i = static_cast<std::size_t>(Nr - 1);
    S.Rot[i] = !S.Rot[i];
    S.Markiert[i] = !S.Markiert[i];
    O.ZeigeWuerfel(Nr, S.Markiert[i], S.Rot[i]);
}

void RxDice1Stop(Spielstand& S, Oberflaeche& O, const TWurf& Gezeigt) {
    WurfUebernehmen(S, Gezeigt);
    for (int nr = 1; nr <= 5; ++nr) {
        O.ZeigeWuerfel(nr, false, false);
    }
}

void WurfUebernehmen(Spielstand& S, const TWurf& Wurf) {
    S.Wurf = Wurf;
    S.Markiert.fill(false);
    S.Rot.fill(false);
}

void ZufallSaeen(Spielstand& S, std::uint64_t Saat) {
    S.Wuerfelzufall.Saeen(Saat);
}

} // namespace quintolo
