#pragma once
// The monkey's answers to the modal widgets the game opens: the names dialog, the cross-out
// dialog, the message boxes, the error box and the help windows. Each answer is drawn from
// the answer seed of the action that opened the widget, so that a replay answers alike.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QWidget;

namespace quintolo {
class Spielablage;
class TfrmQuintolo;
} // namespace quintolo

namespace quintolo::test {

struct MonkeyCounts {
    int events = 0;
    int gamesStarted = 0;  // names dialogs closed
    int gamesFinished = 0; // games seen at their end
    int turns = 0;
    int picksScored = 0;
    int picksTakenBack = 0; // Ctrl+Z
    int modals = 0;
    int zeroQuestions = 0;
    int refusals = 0; // "Die Spalte ist schon belegt!"
    int crossOutDialogs = 0;
    int errorBoxes = 0;
    int closeQueries = 0;
    int extraFiveOfAKind = 0;
    int upperBonuses = 0;
    // Real time only.
    int accessKeys = 0;        // Alt+W and Alt+n
    int bursts = 0;            // actions that followed the one before with nothing processed
    int heldPresses = 0;       // presses held on the grid while a modal window was to open
    int swallowedReleases = 0; // held presses over which a modal window did open
    int lateReleases = 0;      // of them, released on the grid after the modal window went
    int closesWhileAsking = 0; // close requests while the close query was open
    int turnsPlayedOn = 0;     // before the storm, to begin late in the game
};

struct MonkeyContext {
    // The window under test; found among the top-level widgets while it is being built.
    QPointer<TfrmQuintolo> window;
    TfrmQuintolo* Window();
    // Where the window keeps its game, a folder of its own for each window.
    std::shared_ptr<quintolo::Spielablage> ablage;

    std::uint32_t now = 0; // the dice's clock, in virtual milliseconds
    std::mt19937 answers;  // reseeded by every action
    int action = 0;        // the index of the action under way
    // How the action found the game: dice rolling, the turn's pick scored.
    bool rollingBefore = false;
    bool scoredBefore = false;
    int modalsThisAction = 0;
    int crossOutsThisAction = 0;

    // The names as the latest names dialog handed them back, and how many dialogs there were.
    std::array<QString, 8> names;
    int namesDialogs = 0;
    std::uint32_t diceSeed = 0; // the generator of the dice, reseeded for every game
    QString crossOutEntry;      // what the latest cross-out dialog handed back

    QString fault;              // a broken rule seen while answering
    QStringList* log = nullptr; // the answers, when wanted
    MonkeyCounts counts;

    // 0: the run goes on the virtual clock; otherwise in real time, with the dice's clock at
    // this speed (1: the dice's own clock). In real time the player takes a moment to read
    // each modal widget, and now and then asks again to close while the close query is open.
    int realTime = 0;
    // Run once, on the next modal widget to open, before it is answered: what a held press
    // does with its button meanwhile.
    std::function<void(QWidget* modal)> whileModal;

    // What the grid picked during the action (its current row at each pick), and what it
    // had to pick: a plain click on a play cell picks its row, once; -1: nothing. A double
    // click picks it once too, or twice where a modal window opened by the first pick took
    // the second click out of the double click.
    std::vector<int> picks;
    std::optional<int> clickPicks;
    bool pickedTwice = false; // a double click over which a modal window opened
    QString clickNote;        // the click, for the report
    // Picks made by a release after a modal window had taken the button's release.
    std::vector<int> picksOnLateRelease;
    // The grid's timer events while the monkey waited between actions, no button held.
    bool waiting = false;
    int gridTicksWhileWaiting = 0;

    QList<QPointer<QWidget>> answering; // widgets whose answer is under way
    // Forgets what the action before saw, for the action of the given index.
    void BeginAction(int index, std::uint32_t answerSeed);
    void Note(const QString& line);
    int Below(int n);
    bool Percent(int p) { return Below(100) < p; }
};

// Answers the modal widget; the answer may run nested modal widgets of its own.
void AnswerModal(MonkeyContext& context, QWidget* modal);

// Sets the dice of the current row to step at every pass of the event loop, so that only the
// virtual clock decides when a roll ends.
void StepDiceAtEveryPass(TfrmQuintolo& window);

} // namespace quintolo::test
