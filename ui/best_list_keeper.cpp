#include "ui/best_list_keeper.h"

#include "boxes/message_boxes.h"
#include "dialogs/best_list_window.h"
#include "game/game_session.h"
#include "storage/best_list_file.h"

#include <QDate>

namespace quintolo {

BestListKeeper::BestListKeeper(Spielsitzung& Sitzung, Bestenlistendatei* Datei)
    : sitzung_(Sitzung), datei_(Datei) {}

void BestListKeeper::gameStarted(bool /*resumed*/) {
    newPlaces_.clear();
}

void BestListKeeper::gameEnded() {
    const Spielstand& S = sitzung_.Spiel();
    const QDate heute = QDate::currentDate();
    std::vector<Bestenlisteneintrag> eintraege =
        SpielEintraege(S, {heute.day(), heute.month(), heute.year()},
                       [this](int Sitz) { return sitzung_.Computersitz(Sitz); });
    Bestenliste danach;
    std::vector<int> plaetze;
    if (datei_) {
        plaetze = datei_->Eintragen(eintraege, danach);
    } else {
        plaetze = Eintragen(liste_, eintraege);
        danach = liste_;
    }
    newPlaces_.clear();
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        if (plaetze[i] > 0) {
            const Bestenlisteneintrag& e =
                danach.Eintraege.at(static_cast<std::size_t>(plaetze[i] - 1));
            neu_.push_back(e);
            newPlaces_ << QStringLiteral("%1: Platz %2 der Bestenliste")
                              .arg(QString::fromStdString(e.Name))
                              .arg(plaetze[i]);
        }
    }
}

void BestListKeeper::Zeigen(QWidget* parent) {
    const Bestenliste liste = datei_ ? datei_->Lesen() : liste_;
    if (datei_ && datei_->BeiseitegelegtMelden()) {
        MessageDlg(QStringLiteral("Die Bestenliste konnte nicht gelesen werden und wurde "
                                  "beiseitegelegt."),
                   TMsgDlgType::mtInformation, mbOK);
    }
    ZeigeBestenliste(liste, neu_, parent);
}

} // namespace quintolo
