#pragma once
// The window's side of the game's screen: the grid cells, the two buttons, the status panels
// and the dice it drives, and the dialogs and message boxes it opens.

#include "game/game_state.h"
#include "game/screen.h"

#include <QString>

#include <functional>
#include <memory>

namespace quintolo {

class DiceRow;
class TBitBtn;
class TStatusBar;
class TStringGrid;

class CrossOutQuestion;

class FensterOberflaeche : public Oberflaeche {
public:
    FensterOberflaeche(TStringGrid& Gitter, TStatusBar& Statuszeile, DiceRow& Wuerfel,
                       TBitBtn& Wuerfeln, TBitBtn& Naechster);
    ~FensterOberflaeche() override;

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

    // What a screen reader hears after the text of a refusal or of the zero-score question
    // (question): which row, whose, and why.
    void setBoxNote(std::function<QString(bool question)> note) { boxNote_ = std::move(note); }
    // The row the hint crosses out, for the cross-out dialog's key H.
    void setCrossOutHint(std::function<int()> hint) { crossOutHint_ = std::move(hint); }
    // The game whose cross-out dialog a screen reader hears explained (cross_out_question.h).
    void setCrossOutState(std::function<const Spielstand&()> state);

private:
    TBitBtn& Knopf(quintolo::Knopf K) const {
        return K == quintolo::Knopf::Wuerfeln ? Wuerfeln_ : Naechster_;
    }

    TStringGrid& Gitter_;
    TStatusBar& Statuszeile_;
    DiceRow& Wuerfel_;
    TBitBtn& Wuerfeln_;
    TBitBtn& Naechster_;
    std::function<QString(bool question)> boxNote_;
    std::function<int()> crossOutHint_;
    std::unique_ptr<CrossOutQuestion> crossOut_;
};

} // namespace quintolo
