#pragma once
// A game in progress as the text of the file that keeps it, and back. The text is versioned,
// one item a line, and closed by a checksum; a text that is cut short, damaged, foreign, too
// large, of a newer version, or that describes no state the game can reach reads as nothing.

#include "game/game_state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quintolo {

// What is kept: the game, and the grid's current cell, which is the grid's own.
struct GespeichertesSpiel {
    Spielstand Spiel;
    int Spalte = 1; // 1 to 8
    int Zeile = 1;  // 1 to 16
};

// The version this code writes, and the newest it reads.
constexpr int Spielstandversion = 1;
// The longest name that is kept, in bytes of UTF-8; the largest text that is read.
constexpr std::size_t MaxNamenlaenge = 100000;
constexpr std::size_t MaxSpielstandgroesse = 4u << 20u;

// The text of the game; empty when it cannot be kept (a name longer than MaxNamenlaenge).
std::string SpielstandText(const GespeichertesSpiel& G);

// The game of a text, or nothing when the text cannot be trusted.
std::optional<GespeichertesSpiel> SpielstandLesen(std::string_view Text);

// Whether the state is one the game can reach: every counter in its range, the sheet as the
// rules fill it, the sums matching the rows, the buttons as the turn sets them.
bool SpielstandGueltig(const GespeichertesSpiel& G);

// The text closed by its checksum line, as SpielstandText closes it.
std::string Versiegelt(std::string Inhalt);

} // namespace quintolo
