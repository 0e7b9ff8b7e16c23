// The monkey's input for a run in real time. A player's hands come in bunches: a few actions 0
// to 30 ms apart, some of them while the program is still busy with the one before, and
// between the bunches a short pause, or a wait until the dice have come to rest. The bunches
// mix the access keys with the plain letters, clicks on the turn buttons and the dice, and
// picks by mouse and keyboard, and now and then a press on the grid is held while a modal
// window opens over it.

#include "support/monkey_draw.h"
#include "support/monkey_events.h"

namespace quintolo::test {

namespace {

// Milliseconds between two actions of a bunch; a third of them pass with no event processed.
void Quick(Draw& draw, MonkeyEvent& e) {
    e.delay = static_cast<std::uint32_t>(draw.between(0, 30));
    e.burst = draw.percent(35);
}

// The pause before a bunch: a short one, or until the dice have come to rest, as a player
// waits for a roll before the pick (a second on the dice's own clock).
void Pause(Draw& draw, MonkeyEvent& e) {
    if (draw.percent(45)) {
        e.delay = static_cast<std::uint32_t>(draw.between(10, 80));
    } else {
        e.delay = 1300;
        e.rest = true;
    }
}

// How long a click keeps its button down: mostly no time at all, else long enough for the
// grid's drag steps and the dice's steps to run meanwhile.
std::uint32_t Hold(Draw& draw) {
    return draw.percent(80) ? 0 : static_cast<std::uint32_t>(draw.between(1, 120));
}

MonkeyEvent Letter(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    MonkeyEvent e;
    e.action = MonkeyAction::Key;
    e.a = key;
    e.modifiers = modifiers;
    return e;
}

MonkeyEvent Letter(Draw& draw, Qt::KeyboardModifiers modifiers) {
    return Letter(draw.percent(50) ? Qt::Key_W : Qt::Key_N, modifiers);
}

// The roll (W) or the next turn (n) asked for in one of the player's ways: the access key,
// the plain letter, a click or a double click where both turn buttons lie.
MonkeyEvent TurnRequest(Draw& draw, Qt::Key letter) {
    const int r = draw.below(100);
    if (r < 30) {
        return Letter(letter, Qt::AltModifier);
    }
    if (r < 55) {
        return Letter(letter, Qt::NoModifier);
    }
    MonkeyEvent e;
    e.action = r < 90 ? MonkeyAction::ClickButton : MonkeyAction::DoubleClickButton;
    e.a = draw.between(1, 47);
    e.b = draw.between(1, 47);
    if (e.action == MonkeyAction::ClickButton) {
        e.hold = Hold(draw);
    }
    return e;
}

// The pick that scores the roll best, once the dice have come to rest.
MonkeyEvent BestPick(Draw& draw) {
    MonkeyEvent e;
    e.action = MonkeyAction::ClickOpenRow;
    e.b = -2;
    e.hold = Hold(draw);
    e.delay = 1300;
    e.rest = true;
    return e;
}

MonkeyEvent MousePick(Draw& draw) {
    MonkeyEvent e;
    if (draw.percent(70)) {
        e.action = MonkeyAction::ClickOpenRow;
        e.a = draw.percent(80) ? 0 : draw.between(1, 8);
        const int r = draw.below(100);
        e.b = r < 15 ? -1 : r < 50 ? -2 : draw.between(0, 12);
    } else {
        e.action = MonkeyAction::ClickCell;
        e.a = draw.between(0, 8);
        e.b = draw.between(0, 16);
        e.c = draw.between(-8, 8);
        e.d = draw.between(-4, 4);
        e.button = draw.percent(90) ? Qt::LeftButton : SomeButton(draw);
        if (draw.percent(10)) {
            e.modifiers = draw.percent(60) ? Qt::ShiftModifier : Qt::ControlModifier;
        }
    }
    e.hold = Hold(draw);
    return e;
}

HeldOpener Opener(Draw& draw) {
    const int r = draw.below(100);
    return r < 14   ? HeldOpener::F1
           : r < 22 ? HeldOpener::Instructions
           : r < 28 ? HeldOpener::Info
           : r < 36 ? HeldOpener::Quit
           : r < 40 ? HeldOpener::NewGame
           : r < 50 ? HeldOpener::CloseBox
           : r < 60 ? HeldOpener::CloseRequest
                    : HeldOpener::KeyPick;
}

MonkeyEvent HeldPress(Draw& draw) {
    MonkeyEvent e;
    e.action = MonkeyAction::HeldPress;
    e.a = draw.percent(70) ? 0 : draw.between(1, 8);
    e.b = draw.percent(60) ? draw.between(1, 13) : draw.between(1, 16);
    e.hold = draw.percent(60) ? 0 : static_cast<std::uint32_t>(draw.between(1, 120));
    e.c = static_cast<int>(Opener(draw));
    if (HeldOpener(e.c) == HeldOpener::KeyPick) {
        if (draw.percent(40)) {
            // Onto a sum row, or the row below: a box comes more often than not.
            e.key = draw.percent(50) ? Qt::Key_End : Qt::Key_Down;
            e.modifiers = e.key == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier;
        } else {
            const MonkeyEvent k = GridKeyEvent(draw);
            e.key = k.a;
            e.modifiers = k.modifiers;
        }
    }
    e.d = draw.below(HeldReleases);
    return e;
}

// Any action of the mix.
MonkeyEvent Next(Draw& draw) {
    MonkeyEvent e;
    const int r = draw.below(1000);
    if (r < 130) {
        e = Letter(draw, Qt::AltModifier);
    } else if (r < 230) {
        e = Letter(draw, Qt::NoModifier);
    } else if (r < 360) {
        e.action = MonkeyAction::ClickButton;
        e.a = draw.between(1, 47);
        e.b = draw.between(1, 47);
        e.button = draw.percent(95) ? Qt::LeftButton : Qt::RightButton;
        e.hold = Hold(draw);
    } else if (r < 390) {
        e.action = MonkeyAction::DoubleClickButton;
        e.a = draw.between(1, 47);
        e.b = draw.between(1, 47);
    } else if (r < 460) {
        e.action = MonkeyAction::ClickDie;
        e.a = draw.between(1, 5);
        e.button = SomeButton(draw);
        e.hold = Hold(draw);
    } else if (r < 480) {
        e.action = MonkeyAction::DoubleClickDie;
        e.a = draw.between(1, 5);
    } else if (r < 640) {
        e = MousePick(draw);
    } else if (r < 720) {
        e = GridKeyEvent(draw);
    } else if (r < 800) {
        e = HeldPress(draw);
    } else if (r < 830) {
        e.action = MonkeyAction::DragCell;
        e.a = draw.between(1, 8);
        e.b = draw.between(1, 16);
        e.c = draw.between(-1, 9);
        e.d = draw.between(-1, 17);
        e.hold = static_cast<std::uint32_t>(draw.between(0, 300));
    } else if (r < 880) {
        e.action = MonkeyAction::NewGameIfOver;
    } else if (r < 890) {
        e.action = MonkeyAction::Help;
        e.a = draw.between(0, 1);
    } else if (r < 900) {
        e.action = MonkeyAction::TryClose;
        e.a = draw.between(0, 2);
    } else if (r < 905) {
        e.action = MonkeyAction::NewGame;
        e.a = draw.between(0, 1);
    } else if (r < 940) {
        e.action = MonkeyAction::LoadDice;
        e.a = LoadedFaces(draw);
    } else if (r < 980) {
        e.action = MonkeyAction::LuckyPick;
        e.a = draw.between(4, 5);
        e.b = draw.between(0, 7);
    } else {
        e = KeyEvent(draw);
    }
    return e;
}

// Appends bunches of actions until the list is full.
class Bunches {
public:
    Bunches(Draw& draw, std::vector<MonkeyEvent>& events, int count)
        : draw_(draw), events_(events), count_(count) {}

    bool full() const { return static_cast<int>(events_.size()) > count_; }

    // A turn played: the pick once the dice rest, then the next turn asked for, now and then
    // twice in a row by an impatient player, and the new turn's first roll.
    void turn() {
        add(BestPick(draw_));
        add(TurnRequest(draw_, Qt::Key_N));
        if (draw_.percent(40)) {
            add(TurnRequest(draw_, Qt::Key_N));
        }
        if (draw_.percent(25)) {
            add(TurnRequest(draw_, Qt::Key_W));
        }
    }

    // Rolls asked for, one after the other, with dice marked and unmarked in between.
    void rolls() {
        const int n = draw_.between(1, 4);
        for (int i = 0; i < n; ++i) {
            MonkeyEvent e;
            if (draw_.percent(65)) {
                e = TurnRequest(draw_, Qt::Key_W);
            } else {
                e.action = MonkeyAction::ClickDie;
                e.a = draw_.between(1, 5);
            }
            if (i == 0) {
                Pause(draw_, e);
            }
            add(e);
        }
    }

    // A press on the grid held while a modal window opens, and mostly a click at once after.
    void held() {
        MonkeyEvent e = HeldPress(draw_);
        Pause(draw_, e);
        add(e);
        if (draw_.percent(70)) {
            add(MousePick(draw_));
        }
    }

    // Anything at all.
    void mixed() {
        const int n = draw_.between(1, 5);
        for (int i = 0; i < n; ++i) {
            MonkeyEvent e = Next(draw_);
            if (i == 0) {
                Pause(draw_, e);
            }
            add(e);
            // Most often the player clicks on at once after the modal window has gone.
            if (e.action == MonkeyAction::HeldPress && draw_.percent(70)) {
                add(MousePick(draw_));
            }
        }
    }

private:
    // The action with its answers; one that does not open a bunch follows the one before
    // quickly.
    void add(MonkeyEvent e) {
        if (full()) {
            return;
        }
        if (e.delay == 0 && !e.rest) {
            Quick(draw_, e);
        }
        e.answerSeed = draw_.seed();
        events_.push_back(e);
    }

    Draw& draw_;
    std::vector<MonkeyEvent>& events_;
    int count_;
};

} // namespace

std::vector<MonkeyEvent> MonkeyRealTimeEvents(std::uint32_t seed, int count, bool lateStart) {
    Draw draw(seed);
    std::vector<MonkeyEvent> events;
    events.reserve(static_cast<std::size_t>(count) + 1);
    MonkeyEvent start;
    start.answerSeed = draw.seed();
    // Most runs begin late in a game, so that the storm sees games end in its few seconds.
    const int late = draw.percent(25) ? 0 : draw.between(1, 10);
    start.a = lateStart ? late : 0;
    events.push_back(start);
    Bunches bunches(draw, events, count);
    while (!bunches.full()) {
        const int r = draw.below(100);
        if (r < 30) {
            bunches.turn();
        } else if (r < 48) {
            bunches.rolls();
        } else if (r < 60) {
            bunches.held();
        } else {
            bunches.mixed();
        }
    }
    return events;
}

} // namespace quintolo::test
