#pragma once
// What the main window says to a screen reader by itself: every roll once its dice have
// stopped, with its number and that the marks are cleared ("Wurf 2 von 3: 5, 5, 4, 5, 4, alle
// nicht rot"), a roll that moved no die, the round, player and place in the sheet of every new
// turn, the whole state of a resumed game, each pick with the bonus it earned and the player's
// new total, a pick taken back, the end of the game with every total, the winner and the places
// in the best list, and why a key W or n does nothing; the dice on key A, the whole state on
// key S and the player's open rows on key O. It names the score grid and tells the window's
// keys in its description, reads an open row of the player whose turn it is with the points it
// would score, a crossed-out row as "gestrichen", lets the grid's browse keys follow that
// player's column and stop at that player's open rows, shows assistive technology only the
// seats that play, and says the other players' cells that Alt+Left and Alt+Right ask for.

#include "game/game_listener.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

namespace quintolo {

class Spielsitzung;
class TStatusBar;
class TStringGrid;

// Follows the window's game session: what it says comes from what the session tells, and goes
// out through the window's status bar.
class SpokenGame : public QObject, public SpielZuhoerer {
    Q_OBJECT
public:
    // The window whose keys it hears, the session it follows, the window's score grid and
    // status bar, and the places the game just ended took in the best list.
    SpokenGame(QWidget& window, Spielsitzung& session, TStringGrid& grid, TStatusBar& bar,
               std::function<QStringList()> bestListPlaces);

    // What a screen reader hears after the text of the zero-score question (question) or of
    // a refusal of the picked row.
    QString boxNote(bool question) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gameStarted(bool resumed) override;
    void turnStarted() override;
    void rollStarted() override;
    void dieStopped(int Nr) override;
    void rollEnded(bool moved) override;
    void pickScored(int Zeile) override;
    void pickTakenBack(int Zeile) override;
    void gameEnded() override;

    QWidget& window_;
    Spielsitzung& session_;
    TStringGrid& grid_;
    TStatusBar& bar_;
    std::function<QStringList()> bestListPlaces_;
    // The player's bonus as the turn's pick found it, to tell the bonus the pick earned.
    std::int32_t bonusBefore_ = 0;
    bool resumed_ = false;
};

} // namespace quintolo
