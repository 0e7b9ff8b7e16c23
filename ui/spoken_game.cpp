#include "ui/spoken_game.h"

#include "input/menu_alt_guard.h"
#include "speech/spoken_texts.h"
#include "ui/dice_keys.h"
#include "ui/main_window.h"

#include <QKeyEvent>

namespace quintolo {

SpokenGame::SpokenGame(TfrmQuintolo& window) : QObject(&window), w_(window) {
    TStringGrid& grid = *w_.StringGrid1;
    grid.setAccessibleName(QStringLiteral("Punktetabelle"));
    grid.setEmptyCellText([this](int col, int row) { return OpenCellText(w_.Spiel, col, row); });
    DiceRow& dice = *w_.Wuerfelreihe;
    BindDiceKeys(&window, [&dice](int i) { return dice.Wuerfel(i); });
    // Each of these runs after the game's own handler of the same signal.
    connect(&dice, &DiceRow::Gestoppt, this, &SpokenGame::rollStopped);
    connect(w_.Statuszeile, &TStatusBar::panelTextSet, this, &SpokenGame::statusWritten);
    connect(&grid, &TStringGrid::OnClick, this, &SpokenGame::picked);
    window.installEventFilter(this);
    // The browse keys are Alt combinations, which a screen reader's bridge may deliver late.
    new MenuAltGuard(&window);
}

QString SpokenGame::boxNote(bool question) const {
    return BoxNote(w_.Spiel, question);
}

void SpokenGame::rollStopped() {
    // The points an open row would score have changed with every die that stops.
    w_.StringGrid1->accessibleCellTextsChanged(w_.Spiel.Spieler);
    // Every die that stops reports; the roll is over with the last of them.
    if (w_.Wuerfelreihe->Rollt()) {
        return;
    }
    w_.Statuszeile->announce(RollText(w_.Spiel, true));
}

void SpokenGame::statusWritten(int panel) {
    // A new turn writes round and player, one after the other; a roll writes only its count.
    // One message for what a handler wrote, once it is done.
    if (panel == 0 || panel == 1) {
        if (!turnPending_) {
            turnPending_ = true;
            QMetaObject::invokeMethod(this, &SpokenGame::turnStarted, Qt::QueuedConnection);
        }
        return;
    }
    if (!rollPending_) {
        rollPending_ = true;
        QMetaObject::invokeMethod(this, &SpokenGame::rollCounted, Qt::QueuedConnection);
    }
}

void SpokenGame::turnStarted() {
    turnPending_ = false;
    rollPending_ = false; // the turn's first roll is heard when it stops
    pickHeard_ = false;
    const Spielstand& S = w_.Spiel;
    TStringGrid& grid = *w_.StringGrid1;
    grid.setBrowseColumn(S.Spieler);
    grid.accessibleCellTextsChanged();
    // The grid's current cell is where the player's first key in the grid starts from.
    TStatusBar& bar = *w_.Statuszeile;
    bar.announce(bar.panelText(0) + QStringLiteral(", ") + bar.panelText(1) +
                 QStringLiteral("; Tabelle: ") + grid.Cells(0, grid.Row()));
}

void SpokenGame::rollCounted() {
    if (!rollPending_) {
        return;
    }
    rollPending_ = false;
    // A roll with no die marked moves nothing, and no stop will tell of it.
    if (!w_.Wuerfelreihe->Rollt()) {
        w_.Statuszeile->announce(RollText(w_.Spiel, false));
    }
}

void SpokenGame::picked() {
    const Spielstand& S = w_.Spiel;
    if (!S.Gewertet || pickHeard_) {
        return;
    }
    pickHeard_ = true;
    w_.StringGrid1->accessibleCellTextsChanged(S.Spieler);
    w_.Statuszeile->announce(PickText(S));
    if (GameOver(S)) {
        w_.Statuszeile->announce(GameOverText(S));
    }
}

bool SpokenGame::eventFilter(QObject* watched, QEvent* event) {
    // A key W or n that no control took, with Alt or without: said why it does nothing when
    // the game does not offer its button now.
    if (watched == &w_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
            const QString why = key->key() == Qt::Key_W ? RefusedKeyText(w_.Spiel, Knopf::Wuerfeln)
                                : key->key() == Qt::Key_N
                                    ? RefusedKeyText(w_.Spiel, Knopf::Naechster)
                                    : QString();
            if (!why.isEmpty()) {
                w_.Statuszeile->announce(why);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quintolo
