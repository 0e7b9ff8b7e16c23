#include "ui/window_screen.h"

#include "boxes/message_boxes.h"
#include "controls/bit_button.h"
#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "dialogs/cross_out_dialog.h"
#include "dialogs/names_dialog.h"
#include "ui/cross_out_question.h"
#include "ui/dice_row.h"

namespace quintolo {

FensterOberflaeche::FensterOberflaeche(TStringGrid& Gitter, TStatusBar& Statuszeile,
                                       DiceRow& Wuerfel, TBitBtn& Wuerfeln, TBitBtn& Naechster)
    : Gitter_(Gitter), Statuszeile_(Statuszeile), Wuerfel_(Wuerfel), Wuerfeln_(Wuerfeln),
      Naechster_(Naechster) {}

FensterOberflaeche::~FensterOberflaeche() = default;

void FensterOberflaeche::setCrossOutState(std::function<const Spielstand&()> state) {
    crossOut_ = std::make_unique<CrossOutQuestion>(std::move(state), Statuszeile_);
}

void FensterOberflaeche::SetzeZelle(int Spalte, int Zeile, const std::string& Text) {
    Gitter_.setCells(Spalte, Zeile, QString::fromStdString(Text));
}

std::array<std::string, 8> FensterOberflaeche::FrageNamen() {
    // The namespace is needed: the bare name would find this method first and call it without end.
    return quintolo::FrageNamen();
}

std::string FensterOberflaeche::FrageSpalte() {
    if (crossOut_) {
        return crossOut_->Frage(crossOutHint_);
    }
    return quintolo::FrageSpalte(nullptr, crossOutHint_);
}

void FensterOberflaeche::ZeigeInformation(const std::string& Text) {
    MessageDlgSpoken(QString::fromStdString(Text), boxNote_ ? boxNote_(false) : QString(),
                     TMsgDlgType::mtInformation, mbOK);
}

bool FensterOberflaeche::FrageBestaetigung(const std::string& Text) {
    return MessageDlgSpoken(QString::fromStdString(Text), boxNote_ ? boxNote_(true) : QString(),
                            TMsgDlgType::mtConfirmation, mbYes | mbNo) == TModalResult::mrYes;
}

// Within the class, Knopf alone means the method that picks the button, so the type is written
// with its namespace.
void FensterOberflaeche::ZeigeKnopf(quintolo::Knopf K, bool Sichtbar) {
    Knopf(K).setVisible(Sichtbar);
}

void FensterOberflaeche::AktiviereKnopf(quintolo::Knopf K, bool Aktiv) {
    Knopf(K).setEnabled(Aktiv);
}

void FensterOberflaeche::SetzeStatus(int Feld, const std::string& Text) {
    Statuszeile_.setPanelText(Feld, QString::fromStdString(Text));
}

void FensterOberflaeche::Wuerfeln(const TWurf& Ziele) {
    Wuerfel_.Wuerfeln(Ziele);
}

void FensterOberflaeche::ZeigeWuerfel(int Nr, bool Markiert, bool Rot) {
    Wuerfel_.Zeige(Nr, Markiert, Rot);
}

void FensterOberflaeche::ZeigeAugen(int Nr, int Augen) {
    Wuerfel_.Wuerfel(Nr)->setValue(Augen);
}

void FensterOberflaeche::MarkiereAlle() {
    Wuerfel_.MarkiereAlle();
}

} // namespace quintolo
