// Rolls five real dice together, several times, with their own step timers and the row's stop
// time of 1000 ms, and reports how their steps and stops fell:
//
//   spacing_median_ms   median time between two steps of a die
//   spacing_min_ms / spacing_max_ms
//   last_before_ms      median time of the last step before the roll's time was up
//   ending_step_ms      median time of the first step at 1000 ms or more, the one that ends it
//   stop_ms             median time of the stop signal
//   stop_one_after      "yes" when every roll's stop came exactly one step after its ending step
//   steps_median        median number of steps in a roll
//
// All times are counted from the die's start signal. Usage: bench_roll_timing [ROLLS]

#include "controls/dice_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using quintolo::TRxDice;

namespace {

constexpr int Dice = 5;
constexpr quint32 StopAfterMs = 1000;

// One roll of one die, as seen from outside it.
struct Roll {
    qint64 startNs = -1;
    qint64 startMs = 0; // the millisecond clock the die itself reads
    std::vector<qint64> stepNs;
    std::vector<qint64> stepMs;
    qint64 stopNs = -1;
    int stepsBeforeStop = -1; // steps seen when the stop signal came
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

// The monotonic millisecond count that the die reads for its own start and stop decisions.
qint64 tickMs() {
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rolls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    std::mt19937 engine(12345);
    QWidget window;
    std::vector<TRxDice*> dice;
    for (int i = 0; i < Dice; ++i) {
        auto* die = new TRxDice(&window, engine);
        die->setAutoStopInterval(StopAfterMs);
        die->move(8 + 104 * i, 8);
        dice.push_back(die);
    }
    window.resize(526, 100);
    window.show();

    QElapsedTimer clock;
    clock.start();
    std::vector<Roll> done;
    std::vector<Roll> current(Dice);
    int stopped = 0;
    QEventLoop loop;
    QTimer guard; // ends a roll in which a die never stops
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);

    for (int i = 0; i < Dice; ++i) {
        TRxDice* die = dice[static_cast<std::size_t>(i)];
        Roll* roll = &current[static_cast<std::size_t>(i)];
        QObject::connect(die, &TRxDice::OnStart, die, [&clock, roll](TRxDice*) {
            roll->startNs = clock.nsecsElapsed();
            roll->startMs = tickMs();
        });
        QObject::connect(die, &TRxDice::OnChange, die, [&clock, roll](TRxDice*) {
            if (roll->startNs >= 0 && roll->stopNs < 0) {
                roll->stepNs.push_back(clock.nsecsElapsed());
                roll->stepMs.push_back(tickMs());
            }
        });
        QObject::connect(die, &TRxDice::OnStop, die, [&clock, roll, &stopped, &loop](TRxDice*) {
            roll->stopNs = clock.nsecsElapsed();
            roll->stepsBeforeStop = static_cast<int>(roll->stepNs.size());
            if (++stopped == Dice) {
                loop.quit();
            }
        });
    }

    for (int r = 0; r < rolls; ++r) {
        std::fill(current.begin(), current.end(), Roll{});
        stopped = 0;
        QTimer::singleShot(0, &loop, [&dice] {
            for (TRxDice* die : dice) {
                die->setRotate(true);
            }
        });
        guard.start(5000);
        loop.exec();
        guard.stop();
        if (stopped != Dice) {
            std::printf("error=only %d of %d dice stopped within 5 s\n", stopped, Dice);
            return 1;
        }
        done.insert(done.end(), current.begin(), current.end());
    }

    std::vector<double> spacing;
    std::vector<double> lastBefore;
    std::vector<double> ending;
    std::vector<double> stops;
    std::vector<double> steps;
    bool oneAfter = true;
    for (const Roll& roll : done) {
        qint64 previous = roll.startNs;
        for (qint64 t : roll.stepNs) {
            spacing.push_back(ms(t - previous));
            previous = t;
        }
        // The die's own rule, on its own millisecond clock: the first step at 1000 ms or more
        // after the start ends the roll.
        std::size_t end = roll.stepMs.size();
        for (std::size_t k = 0; k < roll.stepMs.size(); ++k) {
            if (roll.stepMs[k] - roll.startMs >= StopAfterMs) {
                end = k;
                break;
            }
        }
        if (end == roll.stepMs.size() || end == 0) {
            oneAfter = false;
            continue;
        }
        lastBefore.push_back(ms(roll.stepNs[end - 1] - roll.startNs));
        ending.push_back(ms(roll.stepNs[end] - roll.startNs));
        stops.push_back(ms(roll.stopNs - roll.startNs));
        steps.push_back(static_cast<double>(roll.stepsBeforeStop));
        // One step after the ending step: exactly end + 2 steps in all, and the stop at the
        // time of the last of them (the same timer event).
        const bool stepCount = roll.stepsBeforeStop == static_cast<int>(end) + 2;
        const bool sameEvent = stepCount && roll.stopNs - roll.stepNs.back() < 2'000'000;
        oneAfter = oneAfter && stepCount && sameEvent;
    }

    std::printf("rolls=%d\n", rolls);
    std::printf("dice_rolls=%zu\n", done.size());
    std::printf("spacing_median_ms=%.3f\n", median(spacing));
    std::printf("spacing_min_ms=%.3f\n", *std::min_element(spacing.begin(), spacing.end()));
    std::printf("spacing_max_ms=%.3f\n", *std::max_element(spacing.begin(), spacing.end()));
    std::printf("last_before_ms=%.3f\n", median(lastBefore));
    std::printf("ending_step_ms=%.3f\n", median(ending));
    std::printf("stop_ms=%.3f\n", median(stops));
    std::printf("stop_ms_max=%.3f\n",
                stops.empty() ? 0.0 : *std::max_element(stops.begin(), stops.end()));
    std::printf("steps_median=%.1f\n", median(steps));
    std::printf("stop_one_after=%s\n", oneAfter ? "yes" : "no");
    return 0;
}
