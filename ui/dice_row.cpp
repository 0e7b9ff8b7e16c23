#include "ui/dice_row.h"

#include "input/guarded_connect.h"
#include "ui/main_window_layout.h"

#include <QWidget>

namespace quintolo {
namespace {

constexpr int Oben = MainWindowLayout::DiceTop;
constexpr int Links = MainWindowLayout::DiceLeft;
constexpr int Abstand = MainWindowLayout::DiceStep;
constexpr quint32 Rolldauer = 1000;

} // namespace

DiceRow::DiceRow(QWidget* window, TRxDice::Engine& engine)
    : QObject(window), window_(window), engine_(engine) {}

DiceRow::~DiceRow() = default; // the dice belong to the window

void DiceRow::Bauen() {
    for (TRxDice*& alt : Wuerfel_) {
        delete alt;
        alt = nullptr;
    }
    for (int i = 1; i <= 5; ++i) {
        auto* wuerfel = new TRxDice(window_, engine_);
        Wuerfel_[static_cast<std::size_t>(i - 1)] = wuerfel;
        wuerfel->setTag(1);
        wuerfel->move(Links + (i - 1) * Abstand, Oben);
        wuerfel->setAccessibleName(QStringLiteral("Würfel %1").arg(i));
        connectGuarded(wuerfel, &TRxDice::OnClick, window_, [this, i] { emit Geklickt(i); });
        connectGuarded(wuerfel, &TRxDice::OnStop, window_,
                       [this, i] { emit Gestoppt(i, Augen()); });
        wuerfel->setAutoStopInterval(Rolldauer);
        if (clock_) {
            wuerfel->setClock(clock_);
        }
        wuerfel->show();
    }
}

void DiceRow::Wuerfeln(const TWurf& Ziele) {
    for (std::size_t i = 0; i < Wuerfel_.size(); ++i) {
        if (Ziele[i] != 0) {
            Wuerfel_[i]->setTarget(Ziele[i]);
            Wuerfel_[i]->setRotate(true);
        }
    }
}

void DiceRow::MarkiereAlle() {
    for (TRxDice* wuerfel : Wuerfel_) {
        wuerfel->setTag(1);
    }
}

bool DiceRow::Rollt() const {
    for (TRxDice* wuerfel : Wuerfel_) {
        if (wuerfel && wuerfel->rolling()) {
            return true;
        }
    }
    return false;
}

void DiceRow::setClock(TRxDice::Clock clock) {
    clock_ = std::move(clock);
    for (TRxDice* wuerfel : Wuerfel_) {
        if (wuerfel) {
            wuerfel->setClock(clock_);
        }
    }
}

void DiceRow::Zeige(int Nr, bool Markiert, bool Rot) {
    TRxDice* wuerfel = Wuerfel(Nr);
    wuerfel->setTag(Markiert ? 1 : 0);
    wuerfel->setColor(Rot ? QColor(255, 0, 0) : clBtnFace());
}

TWurf DiceRow::Augen() const {
    TWurf augen{};
    for (std::size_t i = 0; i < Wuerfel_.size(); ++i) {
        augen[i] = static_cast<std::uint8_t>(Wuerfel_[i]->Value());
    }
    return augen;
}

} // namespace quintolo
