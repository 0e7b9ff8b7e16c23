#pragma once
// The monkey's input: a list of user actions on the main window, all drawn from one seed
// before the run starts, so that a run can be replayed and shrunk. Every action carries the
// virtual time that passes before it and the seed of the answers to the modal widgets it opens.

#include <QString>
#include <Qt>

#include <cstdint>
#include <vector>

namespace quintolo::test {

enum class MonkeyAction : std::uint8_t {
    Start,             // the window is built and asks for the first names
    ClickCell,         // cell (a, b), fixed cells included
    ClickOpenRow,      // the b-th open row of the current player in column a (0: the player's);
                       // b = -1 the five-of-a-kind row, b = -2 the row that scores the roll best
    DoubleClickCell,   // cell (a, b)
    DragCell,          // press on cell (a, b), move to cell (c, d), release there
    ClickDie,          // die a
    DoubleClickDie,    // die a
    ClickButton,       // the place where both turn buttons lie, at offset (a, b)
    DoubleClickButton, // the same place, twice quickly
    ClickAt,           // the client area at (a, b), whatever lies there
    Key,               // key a with the modifiers
    NewGame,           // "&Neu": a = 0 the menu item, 1 the keyboard path Alt+S, N
    NewGameIfOver,     // "&Neu" by the menu item, only once the game has ended
    TryClose,          // a = 0 "&Beenden", 1 Alt+S, B, 2 the close box
    Help,              // a = 0 F1, 1 Alt+H, I
    LoadDice,          // the dice at rest show the faces a1..a5 (a holds them in octal digits)
    LuckyPick,         // the dice at rest show four (a = 4) or five (a = 5) of the face of an
                       // open upper row (the b-th one), and that row is clicked; b = 6 or 7:
                       // five of a kind into the five-of-a-kind row
};

struct MonkeyEvent {
    MonkeyAction action = MonkeyAction::Start;
    int a = 0, b = 0, c = 0, d = 0;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    std::uint32_t delay = 0;      // virtual milliseconds that pass before the action
    std::uint32_t answerSeed = 0; // draws the answers to the modal widgets the action opens
};

// A Start action and then count actions, from the seed.
std::vector<MonkeyEvent> MonkeyEvents(std::uint32_t seed, int count);

// One readable line, e.g. "+120 ms click cell 3,12" or "key Ctrl+Down".
QString Describe(const MonkeyEvent& event);

// The five faces of a LoadDice action.
int LoadedFace(const MonkeyEvent& event, int die);

} // namespace quintolo::test
