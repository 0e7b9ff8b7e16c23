#pragma once
// Advice for the player whose turn it is: which dice to roll again, or which row to pick (and
// which row a further five of a kind crosses out), with the expected final total that follows
// from it under the choices that maximise it. A window's hint, a computer seat and the command
// line all ask here.

#include "game/game_state.h"
#include "game/strategy_rows.h"
#include "game/strategy_table.h"
#include "game/strategy_turn.h"

namespace quintolo {

struct Rat {
    enum class Art {
        Wuerfeln,  // roll the dice of Nochmal again
        Zeile,     // pick row Zeile now
        Naechster, // the turn's pick is scored: on to the next player
        Ende,      // the game is over
    };
    Art Was = Art::Ende;
    TWuerfelBits Nochmal{}; // left to right
    int Zeile = 0;
    // A further five of a kind into row 12, and the row it crosses out (0 in the last round).
    bool WeitererQuintolo = false;
    int Streichen = 0;
    // The player's expected final total when following this advice and the best play after it.
    double Erwartung = 0;
};

// Advice to roll again the dice not kept, or to pick the row of the choice.
Rat Wuerfelrat(unsigned Behalten, double Erwartung);
Rat Zeilenrat(const Wahl& W, double Erwartung);

// One turn from one position, worked out once for every roll of it: from its start, or for
// the rolls with at most Uebrig rolls left (0 to 2).
class Zugplan {
public:
    Zugplan(const Strategie& S, const Lage& L, int Uebrig = 2);

    // The expected points still to come from the turn's first roll on.
    double Erwartung() const;
    // For a roll with Uebrig rolls left, at most as many as planned for; Erwartung counts the
    // points still to come.
    Rat Raten(const TWurf& Wurf, int Uebrig) const;

private:
    Zeilenwerte zeilen_;
    Zugwerte<double> werte_;
};

// The rolls the current player has left in the turn: none once the roll button is off.
int WuerfeUebrig(const Spielstand& Spiel);

// The advice for the current player of the game as it stands, its dice at rest.
Rat Raten(const Strategie& S, const Spielstand& Spiel);

// The row the current player best crosses out for a further five of a kind picked into
// "Quintolo" now, whichever row the advice would have picked; 0 where no row is open.
int StreichenRaten(const Strategie& S, const Spielstand& Spiel);

} // namespace quintolo
