#pragma once
// The main window's side of the game's screen: grid cells, buttons, status panels,
// dice, dialogs and message boxes.

#include "game/screen.h"

namespace quintolo {

class TfrmQuintolo;

class FensterOberflaeche : public Oberflaeche {
public:
    explicit FensterOberflaeche(TfrmQuintolo& Fenster) : Fenster_(Fenster) {}

    void SetzeZelle(int Spalte, int Zeile, const std::string& Text) override;
    std::string Zelle(int Spalte, int Zeile) const override;
    int AktuelleZeile() const override;
    std::array<std::string, 8> FrageNamen() override;
    std::string FrageSpalte() override;
    void ZeigeInformation(const std::string& Text) override;
    bool FrageBestaetigung(const std::string& Text) override;
    void ZeigeKnopf(Knopf K, bool Sichtbar) override;
    void AktiviereKnopf(Knopf K, bool Aktiv) override;
    void SetzeStatus(int Feld, const std::string& Text) override;
    void Wuerfeln() override;
    void MarkiereAlle() override;
    bool WuerfelRollen() const override;

private:
    TfrmQuintolo& Fenster_;
};

} // namespace quintolo
