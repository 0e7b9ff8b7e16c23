#include "storage/game_store.h"

#include "boxes/message_boxes.h"

#include <QApplication>

namespace quintolo {

namespace {

bool Fremd(const SpielstandDatei& D) {
    return D.Zugang() == Spielordner::Zugang::Fremd;
}

} // namespace

Spielablage::Spielablage(std::string Ordner) : datei_(std::move(Ordner)) {}

std::optional<GespeichertesSpiel> Spielablage::Angebot() {
    std::string text;
    const SpielstandDatei::Inhalt inhalt = datei_.Lesen(text, MaxSpielstandgroesse);
    if (inhalt == SpielstandDatei::Inhalt::Keiner) {
        return std::nullopt;
    }
    std::optional<GespeichertesSpiel> spiel;
    if (inhalt == SpielstandDatei::Inhalt::Text) {
        spiel = SpielstandLesen(text);
    }
    if (!spiel) {
        datei_.Beiseitelegen();
        MessageDlg(QStringLiteral("Das gespeicherte Spiel konnte nicht gelesen werden."),
                   TMsgDlgType::mtInformation, mbOK);
        Gestartet();
        return std::nullopt;
    }
    if (SpielBeendet(spiel->Spiel)) {
        datei_.Entfernen();
        return std::nullopt;
    }
    zuletzt_ = text;
    return spiel;
}

void Spielablage::Gestartet() {
    if (gestartet_ || Fremd(datei_)) {
        return;
    }
    gestartet_ = true;
    if (!datei_.Beschreibbar()) {
        NichtGespeichert();
    }
}

void Spielablage::Merken(const GespeichertesSpiel& G) {
    if (Fremd(datei_)) {
        return;
    }
    if (!Aktiv()) {
        // Without the lock nothing is written, so that no other copy's game is touched.
        NichtGespeichert();
        return;
    }
    if (SpielBeendet(G.Spiel)) {
        Vergessen();
        return;
    }
    const auto anfang = std::chrono::steady_clock::now();
    std::string text = SpielstandText(G);
    if (text.empty()) {
        // A game that cannot be kept must not leave an older one behind to be offered.
        Vergessen();
        return;
    }
    if (text == zuletzt_) {
        return;
    }
    if (datei_.Schreiben(text)) {
        zuletzt_ = std::move(text);
    } else {
        NichtGespeichert();
    }
    dauer_ = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - anfang);
}

void Spielablage::Vergessen() {
    datei_.Entfernen();
    zuletzt_.clear();
}

void Spielablage::NichtGespeichert() {
    if (gesagt_ || QApplication::activeModalWidget()) {
        return;
    }
    gesagt_ = true;
    MessageDlg(QStringLiteral("Das laufende Spiel kann nicht gespeichert werden."),
               TMsgDlgType::mtInformation, mbOK);
}

bool FrageFortsetzen() {
    return MessageDlg(
               QStringLiteral("Das letzte Spiel wurde nicht beendet. Wollen Sie es fortsetzen?"),
               TMsgDlgType::mtConfirmation, mbYes | mbNo) == TModalResult::mrYes;
}

} // namespace quintolo
