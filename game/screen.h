#pragma once
// Everything the game asks of the screen. The main window implements it; the tests
// implement it with a recording fake, so that whole games run without a window.

#include "game/row_rules.h"

#include <array>
#include <string>

namespace quintolo {

enum class Knopf { Wuerfeln, Naechster };

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;

    // Sets the text of a cell of the score grid: column 0 to 8, row 0 to 16.
    virtual void SetzeZelle(int Spalte, int Zeile, const std::string& Text) = 0;

    // The names dialog, shown modally; hands back the texts of its eight fields.
    virtual std::array<std::string, 8> FrageNamen() = 0;
    // The cross-out dialog, shown modally; hands back its entry's two characters.
    virtual std::string FrageSpalte() = 0;

    // A message box of the information kind with the single button "OK".
    virtual void ZeigeInformation(const std::string& Text) = 0;
    // A message box of the confirmation kind with "&Ja" and "&Nein"; true for "&Ja" only.
    virtual bool FrageBestaetigung(const std::string& Text) = 0;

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
    // Whether any die of the row is rolling.
    virtual bool WuerfelRollen() const = 0;
};

} // namespace quintolo
