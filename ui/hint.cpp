#include "ui/hint.h"

#include "game/strategy_last_turn.h"
#include "speech/spoken_texts.h"
#include "tipp/built_in_strategy.h"
#include "ui/main_window.h"

namespace quintolo {

void GibTipp(TfrmQuintolo& w) {
    Spielsitzung& sitzung = w.Sitzung;
    const Spielstand& S = sitzung.Spiel();
    // A computer seat plays its own turn.
    if (sitzung.Computersitz(S.Spieler)) {
        return;
    }
    if (const QString why = RefusedHintText(S, sitzung.Rollt()); !why.isEmpty()) {
        w.Statuszeile->announce(why);
        return;
    }
    const Rat rat = BesterZug(EingebauteStrategie(), S);
    if (rat.Was == Rat::Art::Wuerfeln) {
        sitzung.Markieren(rat.Nochmal);
        w.Statuszeile->announce(HintRollText(rat.Nochmal));
        return;
    }
    if (rat.Was == Rat::Art::Zeile) {
        w.StringGrid1->setCurrentCell(S.Spieler, rat.Zeile);
        w.StringGrid1->setFocus(Qt::OtherFocusReason);
        w.Statuszeile->announce(HintRowText(S, rat.Zeile, rat.WeitererQuintolo, rat.Streichen));
    }
}

int StreichTipp(const TfrmQuintolo& w) {
    return StreichenRaten(EingebauteStrategie(), w.Sitzung.Spiel());
}

} // namespace quintolo
