#pragma once
// The main window: the dice row, the two turn buttons, the score grid, the status bar
// and the menu, with the handlers that carry the game.

#include "game/game_state.h"
#include "toolkit/bit_button.h"
#include "toolkit/status_bar.h"
#include "toolkit/string_grid.h"
#include "ui/dice_row.h"
#include "ui/window_screen.h"

#include <QMainWindow>

#include <functional>
#include <random>

class QAction;
class QMenu;
class QSessionManager;

namespace quintolo {

class TfrmQuintolo : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and starts the first game, names dialog included. The dice run on
    // the given clock, or on the system's monotonic clock.
    explicit TfrmQuintolo(QWidget* parent = nullptr, TRxDice::Clock clock = {});
    ~TfrmQuintolo() override;

    // The controls, as the handlers and the tests reach them.
    QMenu* mnuSpiel = nullptr;
    QAction* mnuNeu = nullptr;
    QAction* mnuBeenden = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction* mnuSpielanleitung = nullptr;
    QAction* mnuInfo = nullptr;
    TStatusBar* Statuszeile = nullptr;
    TBitBtn* btnWuerfeln = nullptr;
    TBitBtn* btnNaechster = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    DiceRow* Wuerfelreihe = nullptr;

    // The game, kept for the whole run.
    Spielstand Spiel;

    // The widget whose client area holds every control.
    QWidget* clientArea() const { return client_; }
    TBitBtn* Knopf(quintolo::Knopf K) const;

    void mnuInfoClick();
    void mnuBeendenClick();
    void mnuSpielanleitungClick();
    void mnuNeuClick();
    void FormCreate();
    void Wuerfeln();
    void btnWuerfelnClick();
    void StringGrid1Click();
    void btnNaechsterClick();
    void FormCloseQuery(bool& CanClose);

    // The clock-seeded generator the dice draw from.
    TRxDice::Engine& engine() { return engine_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenus();
    void createButtons();
    void createGrid();
    void createStatusBar();
    void commitData(QSessionManager& manager);
    // Runs a handler; an error that escapes it is shown in the error box.
    void guard(const std::function<void()>& handler);

    QWidget* client_ = nullptr;
    TRxDice::Engine engine_;
    FensterOberflaeche screen_{*this};
    bool closeAgreed_ = false;
};

} // namespace quintolo
