#pragma once
// The strategy tables made at build time and linked into the program. Each is read where it
// is touched and never written, so that any thread may ask it, and a program that never asks
// carries it only on disk.

#include "game/strategy_table.h"

namespace quintolo {

// The game's rules.
const Strategie& EingebauteStrategie();
// Without the extra five-of-a-kind rule.
const Strategie& EingebauteStrategieOhneSonderregel();

} // namespace quintolo
