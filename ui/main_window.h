#pragma once
// The main window: the dice row, the two turn buttons, the score grid, the status bar and the
// menu, wired to the game's handlers.

#include "controls/bit_button.h"
#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "ui/dice_row.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;
class QSessionManager;

namespace quintolo {

class Bestenlistendatei;
class BestListKeeper;
class CloseQuery;
class ComputerSeats;
class FensterOberflaeche;
class Spielablage;
struct GespeichertesSpiel;

class TfrmQuintolo : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and starts the first game, names dialog included. With a best list's
    // file, every finished game is entered there; without one, for the run only. The dice run on
    // the given clock, or on the system's monotonic clock. With a place to keep the game, the
    // game is kept there after every change, and an unfinished game found there is offered
    // back first.
    explicit TfrmQuintolo(QWidget* parent = nullptr, TRxDice::Clock clock = {},
                          Spielablage* Ablage = nullptr, Bestenlistendatei* Liste = nullptr);
    ~TfrmQuintolo() override;

    // The controls, as the handlers and the tests reach them.
    QMenu* mnuSpiel = nullptr;
    QAction* mnuNeu = nullptr;
    QAction* mnuRueckgaengig = nullptr;
    QAction* mnuBestenliste = nullptr;
    QAction* mnuBeenden = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction* mnuSpielanleitung = nullptr;
    QAction* mnuTipp = nullptr;
    QAction* mnuInfo = nullptr;
    TStatusBar* Statuszeile = nullptr;
    TBitBtn* btnWuerfeln = nullptr;
    TBitBtn* btnNaechster = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    DiceRow* Wuerfelreihe = nullptr;
    // The best games, entered at every game's end.
    std::unique_ptr<BestListKeeper> Bestenliste;
    // The seats named "Computer", played by the window itself.
    ComputerSeats* Computer = nullptr;

    // The game, kept for the whole run: every request of the window goes to its session,
    // which tells the window's listeners what happened.
    Spielsitzung Sitzung;
    Spielstand& Spiel = Sitzung.Spiel();

    // The widget whose client area holds every control.
    QWidget* clientArea() const { return client_; }

    // The creation steps, run once by the constructor and again by "&Neu": a new dice row, a
    // new seed, a new game.
    void FormCreate();
    // Keeps the game after a change, unless the dice are rolling (their last stop keeps it)
    // or a question is open. The session's every change calls it; so does a test that sets
    // up a state by hand.
    void Merken();
    // Goes on with a kept game: a new dice row showing its dice, and every control as it was.
    void Fortsetzen(const GespeichertesSpiel& G);
    // "Wollen Sie das Spiel wirklich beenden?"; CanClose is true for "OK" only.
    void FormCloseQuery(bool& CanClose);
    // The close question for a logout or shutdown: true for "OK", which lets the session's end
    // close the window without asking again.
    bool FrageVorAbmeldung();

    // Seeds the game's random source, which decides the faces, and the generator from which
    // the dice draw the faces they show on the way; the creation steps seed both from the clock.
    void Saeen(std::uint64_t Saat);
    TRxDice::Engine& engine() { return engine_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenus();
    // "&Rückgängig": the turn's last pick taken back, with the grid's cell before it.
    void Zuruecknehmen();
    void createButtons();
    void createGrid();
    void createStatusBar();
    void createDiceRow(TRxDice::Clock clock);
    void commitData(QSessionManager& manager);
    // The first game: the kept one, when the player wants it back, or a new one.
    void Starten();

    QWidget* client_ = nullptr;
    TRxDice::Engine engine_;
    std::unique_ptr<FensterOberflaeche> screen_;
    std::unique_ptr<SpielZuhoerer> keeper_;
    // The grid's current cell before the turn's latest pick, where taking it back puts it.
    QPoint cellBeforePick_{1, 1};
    CloseQuery* closeQuery_ = nullptr;
    Spielablage* ablage_ = nullptr;
};

} // namespace quintolo
