#pragma once
// The line quintolo-tipp prints for an advice: tokens between single blanks, the expected total
// with six decimals and a decimal point whatever the locale.

#include "game/strategy_advice.h"

#include <string>

namespace quintolo {

// "würfeln 1 4 erwartung 231.402517", "zeile 12 streichen 3 erwartung 254.000000", ...
std::string Ratzeile(const Rat& R);

// The number with six decimals and a decimal point.
std::string Dezimal(double Zahl);

} // namespace quintolo
