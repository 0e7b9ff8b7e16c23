// The cross-out dialog without a whole game, as the game opens it, for the screen-reader checks:
// a real game reaches it only after two five-of-a-kinds of one player. Anna, in round 11, holds
// 50 in "Quintolo" and has "Einer", "Dreier" and "Chance" open; the dice show five fours.
//
//     cross_out_alone           one dialog; prints the entry handed back
//     cross_out_alone --score   the pick of "Quintolo" scored, the dialog asked until it takes
//                               a row, behind a window with the status bar that speaks for the
//                               game; prints every entry handed back
#include "accessibility/accessible_factories.h"
#include "boxes/message_boxes.h"
#include "controls/status_bar.h"
#include "game/score_sheet.h"
#include "game/scoring.h"
#include "ui/cross_out_question.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

using namespace quintolo;

Spielstand AnnasTurn() {
    Spielstand S;
    S.Spielerzahl = 1;
    S.Spieler = 1;
    S.Runde = 11;
    S.Versuch = 1;
    S.Namen[1] = "Anna";
    TWertung& spalte = S.Wertung[1];
    SpalteLeeren(spalte);
    for (auto [zeile, punkte] : {std::pair{2, 6},
                                 {4, 12},
                                 {5, 15},
                                 {6, 18},
                                 {7, 20},
                                 {8, 0},
                                 {9, 25},
                                 {10, 30},
                                 {11, 0},
                                 {12, 50}}) {
        spalte.Zeilen[zeile] = punkte;
        spalte.Summe += punkte;
        spalte.Summe16 += IstObereZeile(zeile) ? punkte : 0;
    }
    S.Wurf = {4, 4, 4, 4, 4};
    S.Zeile = ZeileQuintolo;
    return S;
}

void Print(const std::string& entry) {
    std::printf("'%s'\n", entry.c_str());
    std::fflush(stdout);
}

// The game's screen as far as scoring the pick needs it: the cross-out dialog and the box.
class Screen : public Oberflaeche {
public:
    explicit Screen(CrossOutQuestion& question) : question_(question) {}
    std::string FrageSpalte() override {
        std::string entry = question_.Frage({});
        Print(entry);
        return entry;
    }
    void ZeigeInformation(const std::string& Text) override {
        MessageDlg(QString::fromStdString(Text), TMsgDlgType::mtInformation, mbOK);
    }
    bool FrageBestaetigung(const std::string&) override { return false; }
    void SetzeZelle(int, int, const std::string&) override {}
    std::array<std::string, 8> FrageNamen() override { return {}; }
    void ZeigeKnopf(Knopf, bool) override {}
    void AktiviereKnopf(Knopf, bool) override {}
    void SetzeStatus(int, const std::string&) override {}
    void Wuerfeln(const TWurf&) override {}
    void MarkiereAlle() override {}
    void ZeigeWuerfel(int, bool, bool) override {}
    void ZeigeAugen(int, int) override {}

private:
    CrossOutQuestion& question_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    provideAccessibleObjects();
    const bool score = argc > 1 && std::strcmp(argv[1], "--score") == 0;

    Spielstand S = AnnasTurn();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quintolo"));
    auto* bar = new TStatusBar({100, 100}, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch();
    layout->addWidget(bar);
    bar->setFixedHeight(19);
    CrossOutQuestion question([&S]() -> const Spielstand& { return S; }, *bar);
    if (!score) {
        Print(question.Frage({}));
        return 0;
    }
    window.resize(300, 120);
    window.show();
    Screen screen(question);
    return Werten(S, screen) ? 0 : 1;
}
