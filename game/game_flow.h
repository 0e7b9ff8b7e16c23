#pragma once
// The handlers that carry a game from its start through thirteen rounds. Each is one request
// from the window; the game checks it against its own state and decides.

#include "game/game_state.h"
#include "game/screen.h"

namespace quintolo {

// A new game: asks for the names, fills row 0 and the labels, counts the players,
// resets their columns, rolls all dice and writes the status bar.
void mnuNeuClick(Spielstand& S, Oberflaeche& O);

// The roll button: counts the roll and rolls the marked dice; three rolls at most. Does
// nothing while the game does not offer the button.
void btnWuerfelnClick(Spielstand& S, Oberflaeche& O);

// A pick of grid row Zeile (1 to 16): scores the roll into that row of the current player.
// The game session makes no pick while its dice roll.
void StringGrid1Click(Spielstand& S, Oberflaeche& O, int Zeile);

// The next-player button: hands the turn on and rolls all five dice. Does nothing while the
// game does not offer the button.
void btnNaechsterClick(Spielstand& S, Oberflaeche& O);

// A click on die Nr (1 to 5): toggles its colour, then its mark; rolling or not.
void RxDice1Click(Spielstand& S, Oberflaeche& O, int Nr);

// A die has stopped and the five show these faces: the roll that a pick scores from now on.
// Every mark and every red is cleared.
void RxDice1Stop(Spielstand& S, Oberflaeche& O, const TWurf& Gezeigt);
// The same in the game's state alone.
void WurfUebernehmen(Spielstand& S, const TWurf& Wurf);

// Seeds the game's random source, as the window's creation steps do before a new game.
void ZufallSaeen(Spielstand& S, std::uint64_t Saat);

} // namespace quintolo
