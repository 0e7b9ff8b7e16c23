#pragma once
// The game in progress kept on disk for the window: written after every change while the dice
// rest, offered back at the start, removed when the game ends or the player quits. A file that
// cannot be trusted is set aside and said so, once; a copy of the game that finds another copy
// running keeps nothing and offers nothing, so that it never touches the other's game.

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
    // aside and "Das gespeicherte Spiel konnte nicht gelesen werden." is shown.
    std::optional<GespeichertesSpiel> Angebot();
    // Keeps the game; a game that is over is removed instead.
    void Merken(const GespeichertesSpiel& G);
    // Removes the kept game.
    void Vergessen();

    // How long the latest write took.
    std::chrono::microseconds LetzteSchreibdauer() const { return dauer_; }

private:
    SpielstandDatei datei_;
    std::string zuletzt_; // the text last written, so that an unchanged game is not written again
    std::chrono::microseconds dauer_{0};
};

// "Das letzte Spiel wurde nicht beendet. Wollen Sie es fortsetzen?"; true for "&Ja" only.
bool FrageFortsetzen();

} // namespace quintolo
