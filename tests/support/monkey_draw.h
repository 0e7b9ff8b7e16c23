#pragma once
// The draws that both of the monkey's event lists make: one seeded generator, and the parts of
// an action that the lists share (a key on the main window, a mouse button, loaded faces).

#include "support/monkey_events.h"

#include <cstdint>
#include <random>

namespace quintolo::test {

class Draw {
public:
    explicit Draw(std::uint32_t seed) : rng_(seed) {}
    // 0 to n - 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool percent(int p) { return below(100) < p; }
    std::uint32_t seed() { return static_cast<std::uint32_t>(rng_()); }

private:
    std::mt19937 rng_;
};

// A grid key (arrows, Home, End, the page keys) with Ctrl, Shift, both or none.
MonkeyEvent GridKeyEvent(Draw& draw);
// A key on the main window: mostly grid keys, then Tab, letters, Enter, Escape and others.
MonkeyEvent KeyEvent(Draw& draw);
// Mostly the left button, now and then the right or the middle one.
Qt::MouseButton SomeButton(Draw& draw);
// The a of a LoadDice action: five and four of a kind most often.
int LoadedFaces(Draw& draw);

} // namespace quintolo::test
