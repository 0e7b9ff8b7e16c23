#pragma once
// What the main window says to a screen reader by itself: every roll once its dice have
// stopped, with its number and that the marks are cleared ("Wurf 2 von 3: 5, 5, 4, 5, 4, alle
// nicht rot"), a roll that moved no die, the round, player and place in the sheet of every new
// turn, each pick with the player's new total, the end of the game with every total and the
// winner, and why a key W or n does nothing. It names the score grid, reads an open row of the
// player whose turn it is with the points it would score, lets the grid's browse keys follow
// that player's column and binds the keys 1 to 5 to the dice.

#include "game/game_listener.h"

#include <QObject>
#include <QString>

namespace quintolo {

class TfrmQuintolo;

// Follows the window's game session: what it says comes from what the session tells.
class SpokenGame : public QObject, public SpielZuhoerer {
    Q_OBJECT
public:
    explicit SpokenGame(TfrmQuintolo& window);

    // What a screen reader hears after the text of the zero-score question (question) or of
    // a refusal of the picked row.
    QString boxNote(bool question) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void turnStarted() override;
    void dieStopped(int Nr) override;
    void rollEnded(bool moved) override;
    void pickScored(int Zeile) override;
    void pickTakenBack(int Zeile) override;
    void gameEnded() override;

    TfrmQuintolo& w_;
};

} // namespace quintolo
