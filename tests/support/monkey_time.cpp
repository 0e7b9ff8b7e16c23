/*
 * Real waits, and a dice clock whose copies all share one state, so that start() also switches a
 * clock handed out earlier from virtual to real time.
 */
#include "support/monkey_time.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace quintolo::test {

void RealWait(int ms) {
    QEventLoop loop;
    // A negative wait counts as 0, and the loop still runs until the timer's quit.
    QTimer::singleShot(std::max(ms, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void BusyWait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
}

struct DiceTime::State {
    State(const std::uint32_t& now, int factor) : virtualNow(&now), speed(factor) {}
    // The caller's counter itself, not a copy: it must live as long as start() or an unstarted
    // clock may read it.
    const std::uint32_t* virtualNow;
    int speed;
    bool started = false;
    std::uint32_t base = 0;
    QElapsedTimer since;
};

DiceTime::DiceTime(const std::uint32_t& virtualNow, int speed)
    : state_(std::make_shared<State>(virtualNow, speed)) {}

TRxDice::Clock DiceTime::clock() const {
    return [state = state_] {
        if (!state->started) {
            return static_cast<quint32>(*state->virtualNow);
        }
        // Unsigned arithmetic wraps at 2^32. Base 1000, speed 10 and 50 ms elapsed give 1500.
        return static_cast<quint32>(state->base +
                                    static_cast<std::uint32_t>(state->since.elapsed()) *
                                        static_cast<std::uint32_t>(state->speed));
    };
}

void DiceTime::start() {
    state_->base = *state_->virtualNow;
    state_->since.start();
    state_->started = true;
}

} // namespace quintolo::test
