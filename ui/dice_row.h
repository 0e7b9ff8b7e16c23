#pragma once
// The row of five dice along the top of the main window.

#include "controls/dice_control.h"
#include "game/row_rules.h"

#include <array>

class QWidget;

namespace quintolo {

class DiceRow : public QObject {
    Q_OBJECT
public:
    // The dice stand on the window and draw their faces from the engine.
    DiceRow(QWidget* window, TRxDice::Engine& engine);
    ~DiceRow() override;

    // Five new dice, all marked; the previous five are destroyed at once, rolling or not,
    // so that nothing of theirs reaches the new row.
    void Bauen();

    // Sets die i rolling towards face Ziele[i], for every i with a face; 0 leaves a die alone.
    void Wuerfeln(const TWurf& Ziele);
    // Marks all five for rolling; their colours stay.
    void MarkiereAlle();
    // Die Nr (1 to 5): its mark and colour. The game holds the marks; each die's tag shows
    // its mark, as the die control reads alone would tell it.
    void Zeige(int Nr, bool Markiert, bool Rot);
    bool Rollt() const;
    // The faces the five dice show now, left to right.
    TWurf Augen() const;
    // The clock of every die, now and in rows built later (tests run rolls on a fast clock).
    void setClock(TRxDice::Clock clock);

    // Die i from the left, 1 to 5.
    TRxDice* Wuerfel(int i) const { return Wuerfel_.at(static_cast<std::size_t>(i - 1)); }

signals:
    // Die Nr (1 to 5) was clicked; the game decides what changes.
    void Geklickt(int Nr);
    // Die Nr (1 to 5) stopped: the five faces as they stand now, left to right.
    void Gestoppt(int Nr, const quintolo::TWurf& Gezeigt);

private:
    QWidget* window_;
    TRxDice::Engine& engine_;
    TRxDice::Clock clock_;
    std::array<TRxDice*, 5> Wuerfel_{};
};

} // namespace quintolo
