#pragma once
// The four handlers that carry a game from its start through thirteen rounds.

#include "game/game_state.h"
#include "game/screen.h"

namespace quintolo {

// A new game: asks for the names, fills row 0 and the labels, counts the players,
// resets their columns, rolls all dice and writes the status bar.
void mnuNeuClick(Spielstand& S, Oberflaeche& O);

// The roll button: counts the roll and rolls the marked dice; three rolls at most.
void btnWuerfelnClick(Spielstand& S, Oberflaeche& O);

// A pick in the score grid: scores the roll into the grid's current row.
void StringGrid1Click(Spielstand& S, Oberflaeche& O);

// The next-player button: hands the turn on and rolls all five dice.
void btnNaechsterClick(Spielstand& S, Oberflaeche& O);

} // namespace quintolo
