#pragma once
// The best list as the text of the file that keeps it, and back: versioned, one item a line,
// names masked as the kept game masks them, closed by the same checksum. A text that is cut
// short, damaged, foreign, too large, of a newer version, not in the one way of writing a
// list, or that holds a list no games could have made reads as nothing.
//
//   Quintolo-Bestenliste 1               the version
//   Spiele 17                            the games entered so far
//   Platz 1 253 5 3 2026 3 2 0 17 Anna   a line a place, best first: the total; day, month,
//                                        year; players; seat; computer (0, 1); the game's
//                                        number; the name, masked
//   Pruefsumme 0123456789abcdef          FNV-1a (64 bits) of every byte before this line
//
// Numbers are decimal without leading zeros or signs; every line ends with a line feed.

#include "game/best_list.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quintolo {

// The version this code writes, and the newest it reads.
constexpr int Bestenlistenversion = 1;
// The largest text that is read: ten names of MaxNamenlaenge bytes, each masked, fit.
constexpr std::size_t MaxBestenlistengroesse = 4u << 20u;

// The text of the list; empty when the list is not one that BestenlisteGueltig allows.
std::string BestenlisteText(const Bestenliste& Liste);

// The list of a text, or nothing when the text cannot be trusted.
std::optional<Bestenliste> BestenlisteLesen(std::string_view Text);

} // namespace quintolo
