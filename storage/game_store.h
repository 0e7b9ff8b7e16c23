#pragma once
// The game in progress kept on disk for the window: written after every change while the dice
// rest, offered back at the start, removed when the game ends or the player quits. A file that
// cannot be trusted is set aside and said so at the start, as often as it cannot be set aside. A
// copy of the game that finds another copy running keeps nothing, offers nothing and says
// nothing, so that it never touches the other's game. Where the game cannot be kept (the folder
// read-only, the disk full, the folder gone to another copy), the player is told once; the game
// goes on in memory and is written again at the first change that can be.

#include "game/saved_game.h"
#include "storage/saved_game_file.h"

#include <chrono>
#include <optional>
#include <string>

namespace quintolo {

class Spielablage {
public:
    // The folder given, or $XDG_STATE_HOME/quintolo.
    explicit Spielablage(std::string Ordner = {});

    // Whether this copy keeps its games (it holds the folder's lock).
    bool Aktiv() const { return datei_.Besitzer(); }
    const SpielstandDatei& Datei() const { return datei_; }

    // The unfinished game to offer at the start, if any. A file that cannot be trusted is set
    // aside where it can be, and "Das gespeicherte Spiel konnte nicht gelesen werden." is shown.
    std::optional<GespeichertesSpiel> Angebot();
    // For the start, once its first window has been answered: where the game cannot be kept,
    // "Das laufende Spiel kann nicht gespeichert werden." Only the first call of a run looks.
    void Gestartet();
    // Keeps the game; a game that is over is removed instead.
    void Merken(const GespeichertesSpiel& G);
    // Removes the kept game.
    void Vergessen();

    // How long the latest write took.
    std::chrono::microseconds LetzteSchreibdauer() const { return dauer_; }

private:
    // Says once that the game cannot be kept, unless another window is open: then the next
    // change that cannot be kept says it.
    void NichtGespeichert();

    SpielstandDatei datei_;
    std::string zuletzt_; // the text last written, so that an unchanged game is not written again
    std::chrono::microseconds dauer_{0};
    bool gestartet_ = false;
    bool gesagt_ = false;
};

// "Das letzte Spiel wurde nicht beendet. Wollen Sie es fortsetzen?"; true for "&Ja" only.
bool FrageFortsetzen();

} // namespace quintolo
