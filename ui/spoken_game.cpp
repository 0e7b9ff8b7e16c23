#include "ui/spoken_game.h"

#include "toolkit/status_bar.h"
#include "toolkit/string_grid.h"
#include "ui/dice_keys.h"
#include "ui/dice_row.h"

#include <QStringList>

namespace quintolo {

SpokenGame::SpokenGame(QWidget* window, TStringGrid& grid, TStatusBar& bar, DiceRow& dice)
    : QObject(window), bar_(bar), dice_(dice) {
    grid.setAccessibleName(QStringLiteral("Punktetabelle"));
    BindDiceKeys(window, [&dice](int i) { return dice.Wuerfel(i); });
    connect(&dice, &DiceRow::Gestoppt, this, &SpokenGame::rollStopped);
    connect(&bar, &TStatusBar::panelTextSet, this, &SpokenGame::statusWritten);
}

void SpokenGame::rollStopped(const TWurf& Wurf) {
    // Every die that stops reports; the roll is over with the last of them.
    if (dice_.Rollt()) {
        return;
    }
    QStringList faces;
    for (const auto face : Wurf) {
        faces << QString::number(face);
    }
    bar_.announce(QStringLiteral("Wurf: ") + faces.join(QStringLiteral(", ")));
}

void SpokenGame::statusWritten(int panel) {
    // Round and player are written at the start of every turn, one after the other (a roll
    // writes only its count): one message for both, once the handler that writes them is done.
    if ((panel != 0 && panel != 1) || turnPending_) {
        return;
    }
    turnPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            turnPending_ = false;
            bar_.announce(bar_.panelText(0) + QStringLiteral(", ") + bar_.panelText(1));
        },
        Qt::QueuedConnection);
}

} // namespace quintolo
