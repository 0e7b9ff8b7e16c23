#pragma once
// The window's side of the game's screen: the grid cells, the two buttons, the status panels
// and the dice it drives, and the dialogs and message boxes it opens.

#include "game/screen.h"

namespace quintolo {

class DiceRow;
class TBitBtn;
class TStatusBar;
class TStringGrid;

class FensterOberflaeche : public Oberflaeche {
public:
    FensterOberflaeche(TStringGrid& Gitter, TStatusBar& Statuszeile, DiceRow& Wuerfel,
                       TBitBtn& Wuerfeln, TBitBtn& Naechster)
        : Gitter_(Gitter), Statuszeile_(Statuszeile), Wuerfel_(Wuerfel), Wuerfeln_(Wuerfeln),
          Naechster_(Naechster) {}

    void SetzeZelle(int Spalte, int Zeile, const std::string& Text) override;
    std::array<std::string, 8> FrageNamen() override;
    std::string FrageSpalte() override;
    void ZeigeInformation(const std::string& Text) override;
    bool FrageBestaetigung(const std::string& Text) override;
    void ZeigeKnopf(Knopf K, bool Sichtbar) override;
    void AktiviereKnopf(Knopf K, bool Aktiv) override;
    void SetzeStatus(int Feld, const std::string& Text) override;
    void Wuerfeln(const TWurf& Ziele) override;
    void MarkiereAlle() override;
    void ZeigeWuerfel(int Nr, bool Markiert, bool Rot) override;
    void ZeigeAugen(int Nr, int Augen) override;
    bool WuerfelRollen() const override;

private:
    TBitBtn& Knopf(quintolo::Knopf K) const {
        return K == quintolo::Knopf::Wuerfeln ? Wuerfeln_ : Naechster_;
    }

    TStringGrid& Gitter_;
    TStatusBar& Statuszeile_;
    DiceRow& Wuerfel_;
    TBitBtn& Wuerfeln_;
    TBitBtn& Naechster_;
};

} // namespace quintolo
