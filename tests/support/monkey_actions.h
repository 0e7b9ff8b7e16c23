#pragma once
// What each of the monkey's actions does on the main window, as real input.

#include "support/monkey_answers.h"
#include "support/monkey_events.h"

namespace quintolo {
class TfrmQuintolo;
}

namespace quintolo::test {

// Carries the action out.
void PerformMonkeyAction(MonkeyContext& context, TfrmQuintolo& window, const MonkeyEvent& event);

} // namespace quintolo::test
