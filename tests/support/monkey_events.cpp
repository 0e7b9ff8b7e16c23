/*
 * Turns a seed into the list of things the monkey does and puts each of them into words.
 * MonkeyEvents runs a single generator through Next, Delay and the seed for the answers, so one
 * draw more or less in any helper changes everything after it for the same seed. What the fields a
 * to d mean depends on the action: Next fills them and Describe reads them, and the two have to
 * agree. Describe also words events that Next does not make, such as held presses, bursts and
 * waits for resting dice.
 */
#include "support/monkey_events.h"

#include "support/monkey_draw.h"

#include <QKeySequence>

#include <array>
#include <random>

namespace quintolo::test {

namespace {

// The keys a player presses on the main window; the grid's keys come with every modifier.
constexpr std::array<Qt::Key, 8> GridKeys{Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left,
                                          Qt::Key_Right,  Qt::Key_Home,    Qt::Key_End,
                                          Qt::Key_PageUp, Qt::Key_PageDown};
// W and N stand twice in the list, so each comes up 2 times in 15 and every other key once.
constexpr std::array<Qt::Key, 15> OtherKeys{
    Qt::Key_Tab, Qt::Key_W,     Qt::Key_N,      Qt::Key_W,      Qt::Key_N,
    Qt::Key_A,   Qt::Key_X,     Qt::Key_5,      Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_F2,  Qt::Key_Space, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace};

// Out of 100 draws 55 are without a modifier, 20 with Ctrl, 15 with Shift and 10 with both.
Qt::KeyboardModifiers GridModifiers(Draw& draw) {
    const int r = draw.below(100);
    if (r < 55) {
        return Qt::NoModifier;
    }
    if (r < 75) {
        return Qt::ControlModifier;
    }
    if (r < 90) {
        return Qt::ShiftModifier;
    }
    return Qt::ControlModifier | Qt::ShiftModifier;
}

// Milliseconds before the action: 30 in 100 are at most 100, 40 lie between 100 and 400, 27
// between 400 and 1000, and 3 reach up to 1300. Both ends of each range can be drawn.
std::uint32_t Delay(Draw& draw) {
    const int r = draw.below(100);
    if (r < 30) {
        return static_cast<std::uint32_t>(draw.between(0, 100));
    }
    if (r < 70) {
        return static_cast<std::uint32_t>(draw.between(100, 400));
    }
    if (r < 97) {
        return static_cast<std::uint32_t>(draw.between(400, 1000));
    }
    return static_cast<std::uint32_t>(draw.between(1000, 1300));
}

// Puts five faces into one int, three bits each, with die 1 in the lowest bits; hence the loop
// from the last die to the first. The faces 1 2 3 4 5 give 5, 44, 355, 2842 and at last 22737. A
// face must fit into three bits. LoadedFace takes the number apart again.
int Pack(const std::array<int, 5>& faces) {
    int packed = 0;
    for (int i = 4; i >= 0; --i) {
        packed = packed * 8 + faces[static_cast<std::size_t>(i)];
    }
    return packed;
}

} // namespace

MonkeyEvent GridKeyEvent(Draw& draw) {
    MonkeyEvent e;
    e.action = MonkeyAction::Key;
    e.a = GridKeys[static_cast<std::size_t>(draw.below(GridKeys.size()))];
    e.modifiers = GridModifiers(draw);
    return e;
}

// Out of 100 draws 70 are grid keys, 5 Shift+Tab, 4 a letter with Ctrl and 21 one of the other
// keys without a modifier.
MonkeyEvent KeyEvent(Draw& draw) {
    MonkeyEvent e;
    e.action = MonkeyAction::Key;
    const int r = draw.below(100);
    if (r < 70) {
        e = GridKeyEvent(draw);
    } else if (r < 75) {
        // Qt has a key code of its own for Tab with Shift, and the modifier is sent along with it.
        e.a = Qt::Key_Backtab; // Shift+Tab
        e.modifiers = Qt::ShiftModifier;
    } else if (r < 79) {
        constexpr std::array<Qt::Key, 4> combos{Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_Z};
        e.a = combos[static_cast<std::size_t>(draw.below(combos.size()))];
        e.modifiers = Qt::ControlModifier;
    } else {
        e.a = OtherKeys[static_cast<std::size_t>(draw.below(OtherKeys.size()))];
    }
    return e;
}

// 90 in 100 are left, 6 right and 4 middle.
Qt::MouseButton SomeButton(Draw& draw) {
    const int r = draw.below(100);
    return r < 90 ? Qt::LeftButton : r < 96 ? Qt::RightButton : Qt::MiddleButton;
}

// Five and four of a kind most often, so that the five-of-a-kind row with its extra rule and
// the upper bonus come up.
int LoadedFaces(Draw& draw) {
    const int r = draw.below(100);
    const int f = draw.between(1, 6);
    // The next face up, with 6 going round to 1, so that g is never equal to f.
    const int g = f % 6 + 1;
    if (r < 35) {
        return Pack({f, f, f, f, f});
    }
    if (r < 65) {
        return Pack({f, f, g, f, f}); // four of a kind
    }
    if (r < 80) {
        // The fifth value must differ from both f and g, or this would be a full house or four of
        // a kind. For f = 5, g is 6 and the other is 1: the dice show 5 6 5 1 5.
        return Pack({f, g, f, g % 6 + 1, f}); // three of a kind
    }
    if (r < 90) {
        return Pack({f, g, f, g, f}); // full house
    }
    const int low = draw.between(1, 2);
    // Five faces in a row, out of order: low = 1 gives 5 3 1 4 2, low = 2 gives 6 4 2 5 3. A low
    // of 3 would need a face of 7.
    return Pack({low + 4, low + 2, low, low + 3, low + 1}); // large straight
}

namespace {

// The limits add up in thousandths, so a branch's share is its limit less the one before: clicks
// on an open row have 330 - 130 = 200 and the turn button 220, but an unconditional new game just
// 1, as it cuts short the game under way. A changed limit shifts the share of the next branch too.
MonkeyEvent Next(Draw& draw) {
    MonkeyEvent e;
    const int r = draw.below(1000);
    if (r < 130) {
        e.action = MonkeyAction::ClickCell;
        e.a = draw.between(0, 8);
        e.b = draw.between(0, 16);
        e.c = draw.between(-8, 8); // offset from the cell's centre
        e.d = draw.between(-4, 4);
        e.button = SomeButton(draw);
        if (draw.percent(12)) {
            e.modifiers = draw.percent(70) ? Qt::ShiftModifier : Qt::ControlModifier;
        }
    } else if (r < 330) {
        e.action = MonkeyAction::ClickOpenRow;
        e.a = draw.percent(70) ? 0 : draw.between(1, 8);
        const int r2 = draw.below(100);
        // The negative values are marks that Describe knows as well: -1, 20 times in 100, for the
        // five-of-a-kind row and -2, 30 times, for the row that suits the roll best. The other
        // half carry the number of an open row, counted from 0.
        e.b = r2 < 20 ? -1 : r2 < 50 ? -2 : draw.between(0, 12);
    } else if (r < 345) {
        e.action = MonkeyAction::DoubleClickCell;
        e.a = draw.between(0, 8);
        e.b = draw.between(0, 16);
    } else if (r < 360) {
        e.action = MonkeyAction::DragCell;
        e.a = draw.between(1, 8);
        e.b = draw.between(1, 16);
        e.c = draw.between(-1, 9); // beyond the cells too
        e.d = draw.between(-1, 17);
    } else if (r < 430) {
        e.action = MonkeyAction::ClickDie;
        e.a = draw.between(1, 5);
        e.button = SomeButton(draw);
    } else if (r < 440) {
        e.action = MonkeyAction::DoubleClickDie;
        e.a = draw.between(1, 5);
    } else if (r < 660) {
        e.action = MonkeyAction::ClickButton;
        // Both coordinates start at 1 for the reason given at ClickAt below.
        e.a = draw.between(1, 47);
        e.b = draw.between(1, 47);
        e.button = draw.percent(95) ? Qt::LeftButton : Qt::RightButton;
    } else if (r < 680) {
        e.action = MonkeyAction::DoubleClickButton;
        e.a = draw.between(1, 47);
        e.b = draw.between(1, 47);
    } else if (r < 690) {
        e.action = MonkeyAction::ClickAt;
        e.a = draw.between(1, 525); // (0, 0) would mean the middle to the test library
        e.b = draw.between(1, 490);
        e.button = SomeButton(draw);
    } else if (r < 860) {
        // The whole event is replaced here, so nothing set in e before this line would last.
        e = KeyEvent(draw);
    } else if (r < 861) {
        e.action = MonkeyAction::NewGame;
        e.a = draw.between(0, 1);
    } else if (r < 930) {
        e.action = MonkeyAction::NewGameIfOver;
    } else if (r < 934) {
        e.action = MonkeyAction::TryClose;
        e.a = draw.between(0, 2);
    } else if (r < 936) {
        e.action = MonkeyAction::Help;
        e.a = draw.between(0, 1);
    } else if (r < 960) {
        e.action = MonkeyAction::LoadDice;
        e.a = LoadedFaces(draw);
    } else {
        e.action = MonkeyAction::LuckyPick;
        e.a = draw.between(4, 5);
        // 0 to 5 choose an open upper row. 6 and 7 mean the five-of-a-kind row instead, with fours
        // or fives, as Describe words it by b - 2.
        e.b = draw.between(0, 7);
    }
    return e;
}

// The left button has no prefix, so an ordinary click reads just "click".
QString ButtonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return QStringLiteral("right-");
    case Qt::MiddleButton:
        return QStringLiteral("middle-");
    default:
        return QString();
    }
}

QString ModifierName(Qt::KeyboardModifiers modifiers) {
    QString name;
    if (modifiers & Qt::ControlModifier) {
        name += QStringLiteral("Ctrl+");
    }
    if (modifiers & Qt::ShiftModifier) {
        name += QStringLiteral("Shift+");
    }
    return name;
}

// toString gives the portable form by default, so the text does not change with the language of
// the system.
QString KeyName(int key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString();
}

// For a held press c holds the opener as a number. The switch names each case and has no default,
// so that a compiler can warn of an enumerator left out; a number that matches none gives an empty
// text.
QString OpenerName(const MonkeyEvent& e) {
    switch (HeldOpener(e.c)) {
    case HeldOpener::F1:
        return QStringLiteral("key F1");
    case HeldOpener::Instructions:
        return QStringLiteral("Spielanleitung by Alt+H, S");
    case HeldOpener::Info:
        return QStringLiteral("Info by Alt+H, I");
    case HeldOpener::Quit:
        return QStringLiteral("Beenden by Alt+S, B");
    case HeldOpener::NewGame:
        return QStringLiteral("new game by Alt+S, N");
    case HeldOpener::CloseBox:
        return QStringLiteral("close box");
    case HeldOpener::CloseRequest:
        return QStringLiteral("close request (Alt+F4)");
    case HeldOpener::KeyPick:
        // The key comes from its own field here, because a and b already hold the pressed cell.
        return QStringLiteral("key ") + KeyName(e.key, e.modifiers);
    }
    return QString();
}

// The counterpart of OpenerName for d, which says where and when the held button is let go.
QString ReleaseName(const MonkeyEvent& e) {
    switch (HeldRelease(e.d)) {
    case HeldRelease::OnModal:
        return QStringLiteral("released on the modal window");
    case HeldRelease::OnBlocked:
        return QStringLiteral("released on the blocked main window");
    case HeldRelease::Late:
        return QStringLiteral("released late on the cell");
    case HeldRelease::Never:
        return QStringLiteral("never released");
    }
    return QString();
}

// With rest set, the delay is an upper limit to the wait and not its length, and the burst mark is
// left out. Otherwise a delay of 250 in a burst reads "+250 ms (busy) ", and a delay of 0 is not
// mentioned.
QString Timing(const MonkeyEvent& e) {
    if (e.rest) {
        return QStringLiteral("(dice at rest, %1 ms at most) ").arg(e.delay);
    }
    QString line = e.delay ? QStringLiteral("+%1 ms ").arg(e.delay) : QString();
    if (e.burst) {
        line += QStringLiteral("(busy) ");
    }
    return line;
}

QString Held(const MonkeyEvent& e) {
    return e.hold ? QStringLiteral(", held %1 ms").arg(e.hold) : QString();
}

} // namespace

// The list has count + 1 entries, as the start comes first and takes a seed for its own answers. A
// smaller count with the same seed gives the beginning of the longer list, which helps to shorten
// a failing run.
std::vector<MonkeyEvent> MonkeyEvents(std::uint32_t seed, int count) {
    Draw draw(seed);
    std::vector<MonkeyEvent> events;
    events.reserve(static_cast<std::size_t>(count) + 1);
    MonkeyEvent start;
    start.answerSeed = draw.seed();
    events.push_back(start);
    for (int i = 0; i < count; ++i) {
        MonkeyEvent e = Next(draw);
        // The delay and the answer seed are drawn after the action, for every event. Swapping
        // these lines would give each known seed another list.
        e.delay = Delay(draw);
        e.answerSeed = draw.seed();
        events.push_back(e);
    }
    return events;
}

// Dice count from 1, and each takes three bits. For 22737 and die 3 the shift is 6, which leaves
// 355, and its lowest three bits are 3.
int LoadedFace(const MonkeyEvent& event, int die) {
    return (event.a >> (3 * (die - 1))) & 7;
}

// The timing goes in front of every text, so that a log shows when as well as what. The click with
// its modifiers and button is worded once, for the actions that can have them.
QString Describe(const MonkeyEvent& e) {
    const QString line = Timing(e);
    const QString click =
        ModifierName(e.modifiers) + ButtonName(e.button) + QStringLiteral("click");
    switch (e.action) {
    case MonkeyAction::Start:
        // A start with a above 0 comes late in a game: a is the number of turns left after the
        // quick play.
        return line +
               (e.a > 0 ? QStringLiteral("start, played on quickly to the last %1 turns").arg(e.a)
                        : QStringLiteral("start"));
    case MonkeyAction::ClickCell:
        return line + QStringLiteral("%1 cell %2,%3").arg(click).arg(e.a).arg(e.b) + Held(e);
    case MonkeyAction::ClickOpenRow:
        if (e.b == -1) {
            return line + QStringLiteral("click the five-of-a-kind row in column %1").arg(e.a) +
                   Held(e);
        }
        if (e.b == -2) {
            return line + QStringLiteral("click the best row for the roll in column %1").arg(e.a) +
                   Held(e);
        }
        return line + QStringLiteral("click open row #%1 in column %2").arg(e.b).arg(e.a) + Held(e);
    case MonkeyAction::DoubleClickCell:
        return line + QStringLiteral("double-click cell %1,%2").arg(e.a).arg(e.b);
    case MonkeyAction::DragCell:
        return line +
               QStringLiteral("drag cell %1,%2 to %3,%4").arg(e.a).arg(e.b).arg(e.c).arg(e.d) +
               Held(e);
    case MonkeyAction::ClickDie:
        return line + QStringLiteral("%1 die %2").arg(click).arg(e.a) + Held(e);
    case MonkeyAction::DoubleClickDie:
        return line + QStringLiteral("double-click die %1").arg(e.a);
    case MonkeyAction::ClickButton:
        return line + QStringLiteral("%1 turn button at %2,%3").arg(click).arg(e.a).arg(e.b) +
               Held(e);
    case MonkeyAction::DoubleClickButton:
        return line + QStringLiteral("double-click turn button at %1,%2").arg(e.a).arg(e.b);
    case MonkeyAction::ClickAt:
        return line + QStringLiteral("%1 window at %2,%3").arg(click).arg(e.a).arg(e.b);
    case MonkeyAction::Key:
        return line + QStringLiteral("key ") + KeyName(e.a, e.modifiers);
    case MonkeyAction::NewGame:
        return line + (e.a ? QStringLiteral("new game by Alt+S, N")
                           : QStringLiteral("new game by the menu"));
    case MonkeyAction::NewGameIfOver:
        return line + QStringLiteral("new game if over");
    case MonkeyAction::TryClose:
        return line + (e.a == 0   ? QStringLiteral("menu Beenden")
                       : e.a == 1 ? QStringLiteral("Beenden by Alt+S, B")
                                  : QStringLiteral("close box"));
    case MonkeyAction::Help:
        return line + (e.a ? QStringLiteral("Info by Alt+H, I") : QStringLiteral("key F1"));
    case MonkeyAction::LuckyPick:
        // From 6 on, b stands for a face and not for a row: 6 reads as five 4s, 7 as five 5s. a
        // goes unmentioned in that case, since it is always five of a kind.
        if (e.b >= 6) {
            return line +
                   QStringLiteral("lucky pick: five %1s into the five-of-a-kind row").arg(e.b - 2);
        }
        return line +
               QStringLiteral("lucky pick: %1 of a kind into open upper row #%2").arg(e.a).arg(e.b);
    case MonkeyAction::LoadDice:
        return line + QStringLiteral("load dice %1 %2 %3 %4 %5")
                          .arg(LoadedFace(e, 1))
                          .arg(LoadedFace(e, 2))
                          .arg(LoadedFace(e, 3))
                          .arg(LoadedFace(e, 4))
                          .arg(LoadedFace(e, 5));
    case MonkeyAction::HeldPress:
        // The cell comes from a and b, the opener from c and the release from d. Held brings its
        // own comma or is empty, so its place follows the cell without a space.
        return line + QStringLiteral("press cell %1,%2%3, then %4, %5")
                          .arg(e.a)
                          .arg(e.b)
                          .arg(Held(e), OpenerName(e), ReleaseName(e));
    }
    // Reached only by an action that no case above names; the text is then the timing alone.
    return line;
}

} // namespace quintolo::test
