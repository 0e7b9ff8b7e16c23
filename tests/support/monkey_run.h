#pragma once
// Replays a list of monkey actions on a fresh main window, checks the rules after every
// action, and shrinks a failing list to a short one that fails the same way.

#include "support/monkey_answers.h"
#include "support/monkey_events.h"
#include "support/monkey_rules.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quintolo::test {

struct MonkeyFailure {
    int action = 0; // index into the list
    MonkeyBreak broken;
};

struct MonkeyResult {
    std::optional<MonkeyFailure> failure;
    MonkeyCounts counts;
    qint64 ms = 0;
};

struct MonkeyOptions {
    QStringList* log = nullptr;                  // every action and answer, as readable lines
    std::vector<std::uint64_t>* trace = nullptr; // a digest of the game after every action
    // A further rule, for trying out the shrinking; an empty text when it holds.
    std::function<QString(TfrmQuintolo&)> extraRule;
    int watchdogMs = 10000; // a modal widget open longer than this is a fault
    // 0: the replay turns the dice's virtual clock and waits for nothing, so that it repeats
    // exactly. Otherwise it runs in real time, every delay a real wait, with the dice's own
    // clock (1) or one this many times as fast; such a replay need not repeat exactly.
    int realTime = 0;
    // When more than 0: the run ends before the first action after this many milliseconds.
    qint64 stopAfterMs = 0;
};

MonkeyResult ReplayMonkey(const std::vector<MonkeyEvent>& events,
                          const MonkeyOptions& options = {});

// The shortest list found within the time that breaks the same rule as the given list, whose
// failure is at the given index. The Start action stays first.
std::vector<MonkeyEvent> ShrinkMonkey(std::vector<MonkeyEvent> events, const MonkeyFailure& failure,
                                      qint64 budgetMs, const MonkeyOptions& options = {});

} // namespace quintolo::test
