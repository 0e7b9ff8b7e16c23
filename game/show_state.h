#pragma once
// Shows a whole game on the screen at once: the grid's cells, the two buttons, the status bar
// and the dice at rest. A new game, a game brought back and the tests' set-ups all go through
// here, so that what the screen shows can only be what the state holds.

#include "game/game_state.h"
#include "game/screen.h"

namespace quintolo {

void ZeigeSpielstand(const Spielstand& S, Oberflaeche& O);

// The texts of the three status panels for the state: a new game writes "Runde 1" and
// "Versuch 1", the next-player button "Runde: " and "Versuch: ", the roll button "Versuch ".
std::array<std::string, 3> Statustexte(const Spielstand& S);

} // namespace quintolo
