#pragma once
// What a screen reader hears of the game's state, as texts: the roll, the pick with the
// player's total, the end of the game, the note after a box's text, an open row's points, and
// why a key that the game does not offer does nothing.

#include "game/game_state.h"
#include "game/screen.h"

#include <QString>

namespace quintolo {

// "Zweier, Anna": a row of the sheet and a player.
QString RowOf(const Spielstand& S, int Zeile, int Spieler);

// A roll once its dice have stopped: "Wurf 2 von 3: 5, 5, 4, 5, 4, alle nicht rot" (the
// stop clears every mark); a roll that moved no die: "Wurf 2 von 3, kein Würfel rot: ...".
QString RollText(const Spielstand& S, bool rolled);

// The dice as they stand, with the roll's number and the dice shown red: "Wurf 2 von 3: 5, 3,
// 5, 6, 2; rot: Würfel 1 und 3", "...; kein Würfel rot"; while they roll: "Wurf 2 von 3: die
// Würfel rollen".
QString DiceText(const Spielstand& S, bool Rollt);

// The whole state: round, player, dice, the player's total and who leads: "Runde 3, Anna, Wurf
// 2 von 3: ...; Summe 45; vorn: Bert 52"; at the game's end, its end.
QString StateText(const Spielstand& S, bool Rollt);

// The keys of the main window, briefly, as its description tells them.
QString KeysText();

// What a screen reader reads for a filled cell of a scoring row instead of what it shows:
// "gestrichen" for a row crossed out ("---"); else empty, the cell read as shown.
QString FilledCellText(int Zeile, const QString& Gezeigt);

// The pick just scored, with the bonus it earned (the player's bonus was BonusVorher before
// it) and the player's new total: "Chance, Anna: 23, Summe 45", "Sechser, Anna: 24, Bonus 35,
// Summe 98", "Dreier, Anna: gestrichen, Summe 40".
QString PickText(const Spielstand& S, std::int32_t BonusVorher);

// A pick taken back, with what the row holds again: "Rückgängig: Zweier, Anna: frei"; a
// row that held a value before the pick, with it; a sum row: "Summenzeile".
QString UndoText(const Spielstand& S, int Zeile);

// The hint: "Tipp: Würfel 2, 4 und 5 würfeln"; "Tipp: Full House, 25"; for a further five of a
// kind "Tipp: Quintolo, 100 Punkte, dann Chance streichen" (without the row in the last round).
QString HintRollText(const TWuerfelBits& Nochmal);
QString HintRowText(const Spielstand& S, int Zeile, bool WeitererQuintolo, int Streichen);
// Why the hint gives nothing now, or empty when it may: "Tipp: die Würfel rollen noch".
QString RefusedHintText(const Spielstand& S, bool Rollt);

// "Spielende: Anna 189, Bert 186. Anna gewinnt"; on a tie every player with the top total
// ("Anna und Bert gewinnen").
QString GameOverText(const Spielstand& S);

// After the text of the zero-score question ("Zweier, Anna") or of a refusal of the picked
// row ("S. 1-6, Anna: Summenzeile", "Zweier, Anna: schon belegt mit 4").
QString BoxNote(const Spielstand& S, bool question);

// What an empty cell of the sheet offers: "frei, 30" for an open row of the player whose
// turn it is, before the pick, with the points the roll would score there, "frei" alone while
// the dice roll; else empty.
QString OpenCellText(const Spielstand& S, int Spalte, int Zeile, bool Rollt);

// Whether a row is an open scoring row of the player whose turn it is.
bool IsOpenRow(const Spielstand& S, int Zeile);

// The open scoring rows of the player whose turn it is, on key O: highest worth first (ties in
// the sheet's order), "Full House 25, Chance 19, Dreier 9, Einer 0"; while the dice roll or
// after the turn's pick, in the sheet's order, "offen: Einer, Zweier, Chance"; none open:
// "keine offene Zeile".
QString OpenRowsText(const Spielstand& S, bool Rollt);

// Another player's cell of the current row asked for with Alt+Left or Alt+Right, when no
// other player plays: "kein anderer Spieler".
QString NoOtherPlayerText();

// Alt+Shift+Up or Alt+Shift+Down found no open row of the player that way: "keine offene
// Zeile darüber", "keine offene Zeile darunter".
QString NoOpenRowText(bool up);

// Why a button's key does nothing now ("Würfeln: kein Wurf mehr"), or empty when the game
// offers the button.
QString RefusedKeyText(const Spielstand& S, Knopf K);

} // namespace quintolo
