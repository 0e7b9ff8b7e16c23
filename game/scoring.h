#pragma once
// Scoring the current roll into the row the current player picked.

#include "game/game_state.h"
#include "game/screen.h"

#include <stdexcept>
#include <string>

namespace quintolo {

// An entry that holds no number; the message is "'<entry>' ist kein gültiger Integerwert".
class KeinIntegerwert : public std::runtime_error {
public:
    explicit KeinIntegerwert(const std::string& Eintrag);
};

// Reads the cross-out entry as a row number: the digits between optional blanks.
// Numbers beyond two digits read as 99, which is no row.
std::uint8_t LiesZeile(const std::string& Eintrag);

// Whether a further five of a kind may cross out row Zeile: 1 to 11 and 13. Any other number
// read from the cross-out entry is asked again without a message.
bool DarfGestrichenWerden(int Zeile);
// Whether the cross-out entry may name row Zeile of Spalte: a row a further five of a kind may
// cross out, still open.
bool OffenZumStreichen(const TWertung& Spalte, int Zeile);

// "Die Spalte ist schon belegt!"
void MeldeBelegt(Oberflaeche& O);
// "Sind Sie sicher, daß Sie die Spalte streichen wollen?"; true for "&Ja".
bool FrageStreichen(Oberflaeche& O);

// Scores S.Wurf into row S.Zeile of player S.Spieler; true when the pick was accepted.
// An unreadable cross-out entry escapes as KeinIntegerwert with sheet and grid unchanged.
bool Werten(Spielstand& S, Oberflaeche& O);

} // namespace quintolo
