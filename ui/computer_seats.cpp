#include "ui/computer_seats.h"

#include "game/computer_name.h"
#include "game/strategy_last_turn.h"
#include "input/guarded.h"
#include "tipp/built_in_strategy.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimerEvent>

namespace quintolo {

ComputerSeats::ComputerSeats(TfrmQuintolo& window) : QObject(&window), w_(window) {
    w_.Sitzung.addListener(*this);
}

ComputerSeats::~ComputerSeats() = default;

void ComputerSeats::gameStarted(bool /*resumed*/) {
    // Nothing of the last game's turn acts on this one.
    timer_.stop();
    shownRow_ = 0;
    const Spielstand& S = w_.Spiel;
    for (int p = 1; p <= MaxSpieler; ++p) {
        const bool computer =
            p <= S.Spielerzahl && IstComputername(S.Namen[static_cast<std::size_t>(p)]);
        w_.Sitzung.setSeatAnswers(p, computer ? &antworten_ : nullptr);
    }
}

void ComputerSeats::turnStarted() {
    timer_.stop();
    shownRow_ = 0;
    schedule();
}

void ComputerSeats::rollEnded(bool /*moved*/) {
    schedule();
}

void ComputerSeats::schedule() {
    if (w_.Sitzung.Computersitz(w_.Spiel.Spieler) && !SpielBeendet(w_.Spiel)) {
        timer_.start(pace_, Qt::PreciseTimer, this);
    }
}

void ComputerSeats::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    timer_.stop();
    // As every handler of the window: an error ends the step in the error box, never the
    // program.
    guarded([this] { step(); }, &w_);
}

void ComputerSeats::step() {
    Spielsitzung& sitzung = w_.Sitzung;
    const Spielstand& S = sitzung.Spiel();
    if (!sitzung.Computersitz(S.Spieler) || SpielBeendet(S)) {
        return;
    }
    // A box or dialog is open (the close query, the instructions, a new game's names, also
    // one that belongs to the window): the turn waits for it, and goes on as it was.
    if (QApplication::activeModalWidget() || sitzung.FrageOffen()) {
        schedule();
        return;
    }
    // The roll's end brings the next step.
    if (sitzung.Rollt()) {
        return;
    }
    if (S.Gewertet) {
        sitzung.Naechster(Fahrer::Computer);
        return;
    }
    const Rat rat = BesterZug(EingebauteStrategie(), S);
    if (rat.Was == Rat::Art::Wuerfeln) {
        if (S.Markiert != rat.Nochmal) {
            sitzung.Markieren(rat.Nochmal, Fahrer::Computer);
            schedule();
            return;
        }
        sitzung.Wuerfeln(Fahrer::Computer);
        return;
    }
    if (rat.Was != Rat::Art::Zeile) {
        return;
    }
    // The row is shown on the grid a step before it is picked; a person's click in between
    // moves the grid's cell, not the seat's choice.
    w_.StringGrid1->setCurrentCell(S.Spieler, rat.Zeile);
    if (shownRow_ != rat.Zeile) {
        shownRow_ = rat.Zeile;
        schedule();
        return;
    }
    shownRow_ = 0;
    antworten_.Streichen = rat.Streichen;
    sitzung.Waehlen(rat.Zeile, Fahrer::Computer);
    schedule();
}

} // namespace quintolo
