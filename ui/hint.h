#pragma once
// "&Tipp" (H): what the best strategy would do now, for the person whose turn it is, shown and
// never done for them. Before the third roll it marks exactly the dice to roll again, so that
// W rolls them; when stopping is best it puts the grid's current cell on the best row and gives
// the grid the focus, so that Enter or Space picks it. It scores nothing and rolls nothing.

namespace quintolo {

class TfrmQuintolo;

void GibTipp(TfrmQuintolo& w);

// In the cross-out dialog, H: the row the strategy crosses out for the further five of a kind
// just picked.
int StreichTipp(const TfrmQuintolo& w);

} // namespace quintolo
