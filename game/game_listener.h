#pragma once
// What a game session tells those who follow the game (the window's screen reader messages,
// the kept game, a computer seat): each event once it has happened, in the order it happened.

#include "game/row_rules.h"

namespace quintolo {

class SpielZuhoerer {
public:
    virtual ~SpielZuhoerer() = default;

    // A new game has begun, or a kept one has been brought back (resumed).
    virtual void gameStarted(bool /*resumed*/) {}
    // The turn in hand has begun: with a new game, a resumed one, and with "nächster".
    virtual void turnStarted() {}
    // The marked dice have been set rolling, towards faces the game has decided.
    virtual void rollStarted() {}
    // Die Nr (1 to 5) has stopped; the others may still roll.
    virtual void dieStopped(int /*Nr*/) {}
    // The roll is over: the last die has stopped, or no die was marked and none moved.
    virtual void rollEnded(bool /*moved*/) {}
    // Die Nr was marked for the next roll, or unmarked.
    virtual void dieMarked(int /*Nr*/, bool /*marked*/) {}
    // A question of the pick went to the seat's player, and was answered.
    virtual void questionAsked() {}
    virtual void questionAnswered() {}
    // The pick of row Zeile was scored (the sheet holds the new sums), or it was refused or
    // declined and the turn goes on without it.
    virtual void pickScored(int /*Zeile*/) {}
    virtual void pickRefused(int /*Zeile*/) {}
    // The turn's last pick, of row Zeile, has been taken back: the game is as before it.
    virtual void pickTakenBack(int /*Zeile*/) {}
    // The game's last pick has been scored.
    virtual void gameEnded() {}
    // A change has been made in full: what is kept of the game may follow it.
    virtual void changed() {}
};

} // namespace quintolo
