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
#include <random>

class QWidget;

namespace quintolo {
class TfrmQuintolo;
}

namespace quintolo::test {

struct MonkeyCounts {
    int events = 0;
    int gamesStarted = 0;  // names dialogs closed
    int gamesFinished = 0; // games seen at their end
    int turns = 0;
    int picksScored = 0;
    int modals = 0;
    int zeroQuestions = 0;
    int refusals = 0; // "Die Spalte ist schon belegt!"
    int crossOutDialogs = 0;
    int errorBoxes = 0;
    int closeQueries = 0;
    int extraFiveOfAKind = 0;
    int upperBonuses = 0;
};

struct MonkeyContext {
    // The window under test; found among the top-level widgets while it is being built.
    QPointer<TfrmQuintolo> window;
    TfrmQuintolo* Window();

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

    QList<QPointer<QWidget>> answering; // widgets whose answer is under way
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
