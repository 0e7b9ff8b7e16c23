#pragma once
// The monkey's real time: waits with the event loop running and with the program busy, and a
// clock for the dice that turns from virtual to real time.

#include "controls/dice_control.h"

#include <cstdint>
#include <memory>

namespace quintolo::test {

// Runs the event loop for the given real milliseconds: timers fire as they fall due, input
// already queued is taken.
void RealWait(int ms);

// Lets the given real milliseconds pass with no event processed, as while the program is busy:
// timers that fall due meanwhile fire late, together.
void BusyWait(int ms);

// A clock for the dice that shows the given virtual milliseconds until it is started, and from
// then on goes on from where it stood at speed times real time: a roll then lasts a speed-th of
// its second, while the dice's steps come every 60 real milliseconds as always.
class DiceTime {
public:
    DiceTime(const std::uint32_t& virtualNow, int speed);
    TRxDice::Clock clock() const;
    void start();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace quintolo::test
