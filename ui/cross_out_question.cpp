#include "ui/cross_out_question.h"

#include "controls/status_bar.h"
#include "dialogs/cross_out_dialog.h"
#include "game/score_sheet.h"
#include "game/scoring.h"
#include "speech/cross_out_texts.h"

#include <utility>

namespace quintolo {
namespace {

// Whether the scoring asks again after this entry: a number that is no row to cross out, or a
// row that is filled. An entry without digits ends the pick instead.
bool AsksAgain(const Spielstand& S, const std::string& Eintrag) {
    int zeile = 0;
    try {
        zeile = LiesZeile(Eintrag);
    } catch (const KeinIntegerwert&) {
        return false;
    }
    return !OffenZumStreichen(S.Wertung.at(static_cast<std::size_t>(S.Spieler)), zeile);
}

} // namespace

CrossOutQuestion::CrossOutQuestion(std::function<const Spielstand&()> state, TStatusBar& bar)
    : state_(std::move(state)), bar_(&bar) {}

std::string CrossOutQuestion::Frage(std::function<int()> Tipp) {
    CrossOutSpeech speech;
    speech.description = CrossOutDescription(state_(), std::exchange(again_, false));
    if (QString refusal = std::exchange(refusal_, QString()); !refusal.isEmpty()) {
        speech.whenActive = [bar = bar_, refusal] {
            if (bar) {
                bar->announce(refusal);
            }
        };
    }
    std::string entry = FrageSpalte(nullptr, std::move(Tipp), std::move(speech));
    again_ = AsksAgain(state_(), entry);
    refusal_ = again_ ? CrossOutRefusal(entry) : QString();
    return entry;
}

} // namespace quintolo
