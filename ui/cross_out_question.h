#pragma once
// The cross-out dialog as the window asks it, told to a screen reader: each dialog with why it
// came and which rows it takes (its field's description), and a dialog that asks again after
// an entry that no box refused with why it was refused, said through the window's status bar
// once the new dialog is active ("14: keine Zeile zum Streichen").

#include "game/game_state.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <string>

namespace quintolo {

class TStatusBar;

class CrossOutQuestion {
public:
    // The game whose current player crosses out, and the status bar that speaks for the window.
    CrossOutQuestion(std::function<const Spielstand&()> state, TStatusBar& bar);

    // One dialog, shown modally; hands back its entry as FrageSpalte does. With a hint, the key
    // H fills the entry.
    std::string Frage(std::function<int()> Tipp);

private:
    std::function<const Spielstand&()> state_;
    QPointer<TStatusBar> bar_;
    bool again_ = false; // the entry before was refused: the next dialog asks again
    QString refusal_;    // why, where no box said it
};

} // namespace quintolo
