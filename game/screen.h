#pragma once
// Everything the game asks of the screen. The main window implements it; the tests
// implement it with a recording fake, so that whole games run without a window.

#include "game/pick_questions.h"
#include "game/row_rules.h"

#include <array>
#include <string>

namespace quintolo {

enum class Knopf { Wuerfeln, Naechster };

// The screen answers the questions of a pick too, with its boxes, for a seat that a person
// plays.
class Oberflaeche : public Fragen {
public:
    // Sets the text of a cell of the score grid: column 0 to 8, row 0 to 16.
    virtual void SetzeZelle(int Spalte, int Zeile, const std::string& Text) = 0;

    // The names dialog, shown modally; hands back the texts of its eight fields.
    virtual std::array<std::string, 8> FrageNamen() = 0;

    // The roll button and the next-player button.
    virtual void ZeigeKnopf(Knopf K, bool Sichtbar) = 0;
    virtual void AktiviereKnopf(Knopf K, bool Aktiv) = 0;

    // Status bar panel 0 (round), 1 (player) or 2 (roll count).
    virtual void SetzeStatus(int Feld, const std::string& Text) = 0;

    // The dice row. Wuerfeln sets rolling die i towards face Ziele[i] (1 to 6), and leaves the
    // dice with 0 alone; the game has decided the faces, the dice only show the way there.
    virtual void Wuerfeln(const TWurf& Ziele) = 0;
    // Marks all five for rolling without changing their colour.
    virtual void MarkiereAlle() = 0;
    // Die Nr (1 to 5): its mark and colour; its face, for a die at rest.
    virtual void ZeigeWuerfel(int Nr, bool Markiert, bool Rot) = 0;
    virtual void ZeigeAugen(int Nr, int Augen) = 0;
    // Whether the dice still move is the game session's to know: it set them rolling and is
    // told of every stop.
};

} // namespace quintolo
