#pragma once
// A clock for the dice that jumps a second at every reading, so that a roll ends after two
// steps and a test never waits for the dice in real time.

#include "controls/dice_control.h"

#include <memory>

namespace quintolo::test {

inline TRxDice::Clock FastClock() {
    auto now = std::make_shared<quint32>(0);
    return [now] { return *now += 1000; };
}

} // namespace quintolo::test
