#pragma once
// Games for the best list's tests: a game's entries from its players' names and totals, and a
// list of three games that holds a tie between games and a tie within one.

#include "game/best_list.h"
#include "game/computer_name.h"

#include <string>
#include <utility>
#include <vector>

namespace quintolo::test {

// One entry a player, seat by seat, all of one day; a computer's name makes a computer seat.
inline std::vector<Bestenlisteneintrag>
Spiel(const std::vector<std::pair<std::string, int>>& Spieler, Kalendertag Datum = {7, 3, 2026}) {
    std::vector<Bestenlisteneintrag> eintraege;
    for (std::size_t i = 0; i < Spieler.size(); ++i) {
        Bestenlisteneintrag e;
        e.Name = Spieler[i].first;
        e.Punkte = Spieler[i].second;
        e.Datum = Datum;
        e.Spielerzahl = static_cast<int>(Spieler.size());
        e.Sitz = static_cast<int>(i) + 1;
        e.Computer = IstComputername(e.Name);
        eintraege.push_back(e);
    }
    return eintraege;
}

// Eva 300, Computer 2 210 and Anna 180 of one game, Bernd 180 of the game before, Cora and
// "Dieter %" 95 each of the last one:
//   Platz 1 300 7 3 2026 3 3 0 3 Eva
//   Platz 2 210 5 3 2026 2 2 1 1 Computer 2
//   Platz 3 180 5 3 2026 2 1 0 1 Anna
//   Platz 4 180 6 3 2026 1 1 0 2 Bernd
//   Platz 5 95 7 3 2026 3 1 0 3 Cora
//   Platz 6 95 7 3 2026 3 2 0 3 Dieter %25
inline Bestenliste DreiSpiele() {
    Bestenliste liste;
    Eintragen(liste, Spiel({{"Anna", 180}, {"Computer 2", 210}}, {5, 3, 2026}));
    Eintragen(liste, Spiel({{"Bernd", 180}}, {6, 3, 2026}));
    Eintragen(liste, Spiel({{"Cora", 95}, {"Dieter %", 95}, {"Eva", 300}}, {7, 3, 2026}));
    return liste;
}

} // namespace quintolo::test
