#pragma once
// How a die presents itself to assistive technology: as a button whose name the owner sets
// and whose description is the die's Description() (its face and whether it is red).

namespace quintolo {

// Makes every die report the button role and a press action; safe to call more than once.
void installDiceAccessibility();

} // namespace quintolo
