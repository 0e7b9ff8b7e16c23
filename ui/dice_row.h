#pragma once
// The row of five dice along the top of the main window.

#include "game/row_rules.h"
#include "toolkit/dice_control.h"

#include <array>
#include <functional>

class QWidget;

namespace quintolo {

class DiceRow : public QObject {
    Q_OBJECT
public:
    // Runs a handler of the row so that an error escaping it is reported, not thrown on.
    using Guard = std::function<void(const std::function<void()>&)>;

    // The row copies the faces into Wurf at every stop of a die.
    DiceRow(QWidget* window, TRxDice::Engine& engine, TWurf& Wurf, Guard guard);
    ~DiceRow() override;

    // Five new dice, all marked; the previous five are destroyed at once, rolling or not,
    // so that nothing of theirs reaches the new row.
    void Bauen();

    // Rolls every marked die.
    void Wuerfeln();
    // Marks all five for rolling; their colours stay.
    void MarkiereAlle();
    bool Rollt() const;
    // The clock of every die, now and in rows built later (tests run rolls on a fast clock).
    void setClock(TRxDice::Clock clock);

    // Die i from the left, 1 to 5.
    TRxDice* Wuerfel(int i) const { return Wuerfel_.at(static_cast<std::size_t>(i - 1)); }

    void RxDice1Click(TRxDice* Sender);
    void RxDice1Stop(TRxDice* Sender);

signals:
    // A die stopped and Wurf was updated.
    void Gestoppt();

private:
    QWidget* window_;
    TRxDice::Engine& engine_;
    TWurf& Wurf_;
    Guard guard_;
    TRxDice::Clock clock_;
    std::array<TRxDice*, 5> Wuerfel_{};
};

} // namespace quintolo
