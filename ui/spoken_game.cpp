#include "ui/spoken_game.h"

#include "input/menu_alt_guard.h"
#include "speech/spoken_texts.h"
#include "ui/best_list_keeper.h"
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
    w_.Sitzung.addListener(*this);
    window.installEventFilter(this);
    // The browse keys are Alt combinations, which a screen reader's bridge may deliver late.
    new MenuAltGuard(&window);
}

QString SpokenGame::boxNote(bool question) const {
    return BoxNote(w_.Spiel, question);
}

void SpokenGame::dieStopped(int /*Nr*/) {
    // The points an open row would score have changed with every die that stops.
    w_.StringGrid1->accessibleCellTextsChanged(w_.Spiel.Spieler);
}

void SpokenGame::rollEnded(bool moved) {
    // A roll that moved no die is over at once, and no stop tells of it.
    w_.Statuszeile->announce(RollText(w_.Spiel, moved));
}

void SpokenGame::turnStarted() {
    const Spielstand& S = w_.Spiel;
    TStringGrid& grid = *w_.StringGrid1;
    grid.setBrowseColumn(S.Spieler);
    grid.accessibleCellTextsChanged();
    // The grid's current cell is where the player's first key in the grid starts from.
    TStatusBar& bar = *w_.Statuszeile;
    bar.announce(bar.panelText(0) + QStringLiteral(", ") + bar.panelText(1) +
                 QStringLiteral("; Tabelle: ") + grid.Cells(0, grid.Row()));
}

void SpokenGame::pickScored(int /*Zeile*/) {
    w_.StringGrid1->accessibleCellTextsChanged(w_.Spiel.Spieler);
    w_.Statuszeile->announce(PickText(w_.Spiel));
}

void SpokenGame::pickTakenBack(int Zeile) {
    w_.StringGrid1->accessibleCellTextsChanged(w_.Spiel.Spieler);
    w_.Statuszeile->announce(UndoText(w_.Spiel, Zeile));
}

void SpokenGame::gameEnded() {
    w_.Statuszeile->announce(GameOverText(w_.Spiel));
    for (const QString& place : w_.Bestenliste->newPlaces()) {
        w_.Statuszeile->announce(place);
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
