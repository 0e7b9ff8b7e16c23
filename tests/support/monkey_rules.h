#pragma once
// The rules that hold after every action of the monkey, checked on the game's data and on
// what the window shows: the sheet's sums and bonuses, the counters, one scored pick a turn
// and nothing rolled after it, the grid showing exactly the sheet, the names, the status bar,
// the buttons and the dice; and on what the grid made of the action's input: a click picks
// the row it is on, a release that a modal window took picks nothing, and the grid's timer
// rests while no button is held.

#include "game/score_sheet.h"

#include <QString>

#include <optional>

namespace quintolo {
class TfrmQuintolo;
}

namespace quintolo::test {

struct MonkeyContext;

struct MonkeyBreak {
    QString rule;   // a short name, the same for every break of the same rule
    QString detail; // what was seen
};

class MonkeyRules {
public:
    // The first rule the window breaks now, if any. Also counts turns, picks and games.
    std::optional<MonkeyBreak> Check(TfrmQuintolo& w, MonkeyContext& context);

private:
    std::optional<MonkeyBreak> CheckTurn(TfrmQuintolo& w, MonkeyContext& context);

    // The turn under way: its game, round and player, and the sheet as it began.
    int game_ = -1, round_ = -1, player_ = -1;
    TWertungen atTurnStart_{};
    bool scoredThisTurn_ = false; // the turn's pick has been seen scored
    int rollsAtPick_ = 0;         // Versuch when it was
    int finishedGame_ = -1;
};

} // namespace quintolo::test
