#include "ui/window_screen.h"

#include "dialogs/cross_out_dialog.h"
#include "dialogs/names_dialog.h"
#include "toolkit/message_boxes.h"
#include "ui/main_window.h"

namespace quintolo {

void FensterOberflaeche::SetzeZelle(int Spalte, int Zeile, const std::string& Text) {
    Fenster_.StringGrid1->setCells(Spalte, Zeile, QString::fromStdString(Text));
}

std::string FensterOberflaeche::Zelle(int Spalte, int Zeile) const {
    return Fenster_.StringGrid1->Cells(Spalte, Zeile).toStdString();
}

int FensterOberflaeche::AktuelleZeile() const {
    return Fenster_.StringGrid1->Row();
}

std::array<std::string, 8> FensterOberflaeche::FrageNamen() {
    return quintolo::FrageNamen();
}

std::string FensterOberflaeche::FrageSpalte() {
    return quintolo::FrageSpalte();
}

void FensterOberflaeche::ZeigeInformation(const std::string& Text) {
    MessageDlg(QString::fromStdString(Text), TMsgDlgType::mtInformation, mbOK);
}

bool FensterOberflaeche::FrageBestaetigung(const std::string& Text) {
    return MessageDlg(QString::fromStdString(Text), TMsgDlgType::mtConfirmation, mbYes | mbNo) ==
           TModalResult::mrYes;
}

void FensterOberflaeche::ZeigeKnopf(Knopf K, bool Sichtbar) {
    Fenster_.Knopf(K)->setVisible(Sichtbar);
}

void FensterOberflaeche::AktiviereKnopf(Knopf K, bool Aktiv) {
    Fenster_.Knopf(K)->setEnabled(Aktiv);
}

void FensterOberflaeche::SetzeStatus(int Feld, const std::string& Text) {
    Fenster_.Statuszeile->setPanelText(Feld, QString::fromStdString(Text));
}

void FensterOberflaeche::Wuerfeln() {
    Fenster_.Wuerfeln();
}

void FensterOberflaeche::MarkiereAlle() {
    Fenster_.Wuerfelreihe->MarkiereAlle();
}

bool FensterOberflaeche::WuerfelRollen() const {
    return Fenster_.Wuerfelreihe->Rollt();
}

} // namespace quintolo
