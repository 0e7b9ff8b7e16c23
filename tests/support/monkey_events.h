#pragma once
// The monkey's input: a list of user actions on the main window, all drawn from one seed
// before the run starts, so that a run can be replayed and shrunk. Every action carries the
// time that passes before it (virtual or real milliseconds, as the run goes) and the seed of
// the answers to the modal widgets it opens.

#include <QString>
#include <Qt>

#include <cstdint>
#include <vector>

namespace quintolo::test {

enum class MonkeyAction : std::uint8_t {
    Start,             // the window is built and asks for the first names; in real time, the
                       // game is then played on quickly until a turns are left (0: not at all)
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
    HeldPress,         // the left button goes down on play cell (a, b) (a = 0: the player's
                       // column) and stays down while opener c raises a modal window; the
                       // release then goes as d says (see HeldOpener and HeldRelease)
};

// What raises a modal window while the button is held.
enum class HeldOpener : std::uint8_t {
    F1,           // the instructions by their key
    Instructions, // Alt+H, S
    Info,         // Alt+H, I
    Quit,         // Alt+S, B: the close query
    NewGame,      // Alt+S, N: the names dialog
    CloseBox,     // the window's close box: the close query
    CloseRequest, // the window system's close request (Alt+F4 on a desktop): the close query
    KeyPick,      // a pick by the keyboard, key `key` with the modifiers, which may raise a box
};

// Where the release of a held press goes.
enum class HeldRelease : std::uint8_t {
    OnModal,   // onto the modal window while it is open
    OnBlocked, // onto the main window while the modal window blocks it (Qt drops it)
    Late,      // onto the pressed cell once the modal window has gone
    Never,     // nowhere: the window system gave it to another window
};
constexpr int HeldReleases = 4;

struct MonkeyEvent {
    MonkeyAction action = MonkeyAction::Start;
    int a = 0, b = 0, c = 0, d = 0;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    int key = 0;                  // the key of a held press's keyboard pick
    std::uint32_t delay = 0;      // milliseconds that pass before the action
    std::uint32_t answerSeed = 0; // draws the answers to the modal widgets the action opens
    // Real time only: milliseconds a click's or drag's button stays down; whether the action
    // follows the one before with no event processed in between (its delay passes with the
    // program busy, as when input arrives in a bunch); and whether the player waits for the
    // dice to come to rest first (the delay is then the longest wait).
    std::uint32_t hold = 0;
    bool burst = false;
    bool rest = false;
};

// A Start action and then count actions, from the seed, for a run on the virtual clock.
std::vector<MonkeyEvent> MonkeyEvents(std::uint32_t seed, int count);

// A Start action and then count actions, from the seed, for a run in real time: input in
// quick bunches 0 to 30 ms apart, access keys among the letters and clicks, presses held
// while a modal window opens, and between the bunches short pauses or waits for the dice.
// With lateStart the run mostly begins with the game played on quickly to a late round.
std::vector<MonkeyEvent> MonkeyRealTimeEvents(std::uint32_t seed, int count, bool lateStart);

// One readable line, e.g. "+120 ms click cell 3,12" or "key Ctrl+Down".
QString Describe(const MonkeyEvent& event);

// The five faces of a LoadDice action.
int LoadedFace(const MonkeyEvent& event, int die);

} // namespace quintolo::test
