#pragma once
// What a screen reader hears of the cross-out dialog, as texts made from the game's state: why
// the dialog came and which rows it takes, and why an entry is asked for again.

#include "game/game_state.h"

#include <QString>

#include <string>

namespace quintolo {

// Why the dialog came and what its field takes, for the current player: "Zweiter Quintolo: 100
// Punkte. Welche Zeile streichen? Offen: 1 Einer, 3 Dreier, 13 Chance", the number of this five
// of a kind counted from the player's bonus ("Dritter Quintolo" after one further five of a
// kind). Asked again after a refused entry (again): "... Noch einmal: Welche Zeile streichen?
// Offen: ...".
QString CrossOutDescription(const Spielstand& S, bool again);

// Why an entry that no box refuses is asked for again, with the entry as typed: "14: keine
// Zeile zum Streichen" for a number that is no scoring row, "12: Quintolo schon belegt" for
// the row that holds the five of a kind. Empty for an open row, which is crossed out, for an
// entry without digits, which the error box refuses, and for a filled row, which the box "Die
// Spalte ist schon belegt!" refuses with its own note.
QString CrossOutRefusal(const std::string& Eintrag);

} // namespace quintolo
