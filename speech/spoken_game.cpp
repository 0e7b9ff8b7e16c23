#include "speech/spoken_game.h"

#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "game/game_session.h"
#include "speech/spoken_texts.h"

#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace quintolo {

SpokenGame::SpokenGame(QWidget& window, Spielsitzung& session, TStringGrid& grid, TStatusBar& bar,
                       std::function<QStringList()> bestListPlaces)
    : QObject(&window), window_(window), session_(session), grid_(grid), bar_(bar),
      bestListPlaces_(std::move(bestListPlaces)) {
    grid_.setAccessibleName(QStringLiteral("Punktetabelle"));
    grid_.setEmptyCellText([this](int col, int row) {
        return OpenCellText(session_.Spiel(), col, row, session_.Rollt());
    });
    grid_.setFilledCellText(FilledCellText);
    grid_.setBrowseStops([this](int row) { return IsOpenRow(session_.Spiel(), row); });
    connect(&grid_, &TStringGrid::sideCellRead, this, [this](int col, int row) {
        bar_.announce(col == 0 ? NoOtherPlayerText() : grid_.accessibleCellText(col, row));
    });
    connect(&grid_, &TStringGrid::noBrowseStop, this,
            [this](bool up) { bar_.announce(NoOpenRowText(up)); });
    window.setAccessibleDescription(KeysText());
    session_.addListener(*this);
    window.installEventFilter(this);
}

QString SpokenGame::boxNote(bool question) const {
    return BoxNote(session_.Spiel(), question);
}

void SpokenGame::dieStopped(int /*Nr*/) {
    // The points an open row would score have changed with every die that stops.
    grid_.accessibleCellTextsChanged(session_.Spiel().Spieler);
}

void SpokenGame::rollStarted() {
    // The open rows offer no points until the dice have stopped.
    grid_.accessibleCellTextsChanged(session_.Spiel().Spieler);
}

void SpokenGame::rollEnded(bool moved) {
    // A roll that moved no die is over at once, and no stop tells of it.
    bar_.announce(RollText(session_.Spiel(), moved));
}

void SpokenGame::gameStarted(bool resumed) {
    resumed_ = resumed;
    grid_.setPlayedColumns(session_.Spiel().Spielerzahl);
}

void SpokenGame::turnStarted() {
    const Spielstand& S = session_.Spiel();
    bonusBefore_ = S.Wertung.at(S.Spieler).Bonus;
    TStringGrid& grid = grid_;
    grid.setPlayedColumns(S.Spielerzahl);
    grid.setBrowseColumn(S.Spieler);
    grid.accessibleCellTextsChanged();
    // The grid's current cell is where the player's first key in the grid starts from.
    TStatusBar& bar = bar_;
    bar.announce(bar.panelText(0) + QStringLiteral(", ") + bar.panelText(1) +
                 QStringLiteral("; Tabelle: ") + grid.Cells(0, grid.Row()));
    // A game brought back is heard whole, as key S tells it.
    if (std::exchange(resumed_, false)) {
        bar.announce(StateText(S, session_.Rollt()));
    }
}

void SpokenGame::pickScored(int /*Zeile*/) {
    grid_.accessibleCellTextsChanged(session_.Spiel().Spieler);
    bar_.announce(PickText(session_.Spiel(), bonusBefore_));
}

void SpokenGame::pickTakenBack(int Zeile) {
    const Spielstand& S = session_.Spiel();
    bonusBefore_ = S.Wertung.at(S.Spieler).Bonus;
    grid_.accessibleCellTextsChanged(S.Spieler);
    bar_.announce(UndoText(session_.Spiel(), Zeile));
}

void SpokenGame::gameEnded() {
    bar_.announce(GameOverText(session_.Spiel()));
    for (const QString& place : bestListPlaces_()) {
        bar_.announce(place);
    }
}

bool SpokenGame::eventFilter(QObject* watched, QEvent* event) {
    // A key W or n that no control took, with Alt or without: said why it does nothing when
    // the game does not offer its button now. A plain A, S or O that no control took: the dice,
    // the whole state, and the player's open rows.
    if (watched == &window_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (key->key() == Qt::Key_A || key->key() == Qt::Key_S || key->key() == Qt::Key_O)) {
            const Spielstand& S = session_.Spiel();
            const bool Rollt = session_.Rollt();
            bar_.announce(key->key() == Qt::Key_A   ? DiceText(S, Rollt)
                          : key->key() == Qt::Key_S ? StateText(S, Rollt)
                                                    : OpenRowsText(S, Rollt));
            return true;
        }
        if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
            const QString why =
                key->key() == Qt::Key_W   ? RefusedKeyText(session_.Spiel(), Knopf::Wuerfeln)
                : key->key() == Qt::Key_N ? RefusedKeyText(session_.Spiel(), Knopf::Naechster)
                                          : QString();
            if (!why.isEmpty()) {
                bar_.announce(why);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quintolo
