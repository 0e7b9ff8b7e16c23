#pragma once
// What each of the monkey's actions does on the main window, as real input.

#include "support/monkey_answers.h"
#include "support/monkey_events.h"

namespace quintolo {
class TfrmQuintolo;
}

namespace quintolo::test {

// Carries the action out. What the rules need to know of it (what a click had to pick, the
// picks of a late release) goes into the context.
void PerformMonkeyAction(MonkeyContext& context, TfrmQuintolo& window, const MonkeyEvent& event);

// Plays the game on until the given number of turns is left, as a hasty player would, each turn
// a click on the row that scores the roll best (or the next open one where a box refuses it)
// and the key n, with the dice on the virtual clock and stepping at every pass. Leaves the new
// turn's dice rolling; returns the turns played.
int PlayOnQuickly(MonkeyContext& context, TfrmQuintolo& window, int turnsLeft);

} // namespace quintolo::test
