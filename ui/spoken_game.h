#pragma once
// What the main window says to a screen reader by itself: the faces of every roll once the dice
// have stopped ("Wurf: 5, 5, 4, 5, 4"), and the round and player of every new turn as the
// status bar shows them ("Runde: 2, Spieler: Bert"). It also names the score grid and binds the
// keys 1 to 5 to the dice. Everything else is heard through the controls themselves.

#include "game/row_rules.h"

#include <QObject>

class QWidget;

namespace quintolo {

class DiceRow;
class TStatusBar;
class TStringGrid;

class SpokenGame : public QObject {
    Q_OBJECT
public:
    SpokenGame(QWidget* window, TStringGrid& grid, TStatusBar& bar, DiceRow& dice);

private:
    void rollStopped(const TWurf& Wurf);
    void statusWritten(int panel);

    TStatusBar& bar_;
    DiceRow& dice_;
    bool turnPending_ = false;
};

} // namespace quintolo
