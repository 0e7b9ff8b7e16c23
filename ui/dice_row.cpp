#include "ui/dice_row.h"

#include "toolkit/guarded_connect.h"

#include <QWidget>

namespace quintolo {
namespace {

constexpr int Oben = 8;
constexpr int Links = 8;
constexpr int Abstand = 104;
constexpr quint32 Rolldauer = 1000;

QColor Rot() {
    return QColor(255, 0, 0);
}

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
        // The die is its own sender; the handlers take none of the signals' arguments, which
        // clang 14 cannot tell apart in connectGuarded.
        connectGuarded(wuerfel, &TRxDice::OnClick, window_,
                       [this, wuerfel] { RxDice1Click(wuerfel); });
        connectGuarded(wuerfel, &TRxDice::OnStop, window_,
                       [this, wuerfel] { RxDice1Stop(wuerfel); });
        wuerfel->setAutoStopInterval(Rolldauer);
        if (clock_) {
            wuerfel->setClock(clock_);
        }
        wuerfel->show();
    }
}

void DiceRow::Wuerfeln() {
    for (TRxDice* wuerfel : Wuerfel_) {
        if (wuerfel->Tag() == 1) {
            wuerfel->setRotate(true);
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

void DiceRow::RxDice1Click(TRxDice* Sender) {
    Sender->setColor(Sender->Color() == clBtnFace() ? Rot() : clBtnFace());
    Sender->setTag(Sender->Tag() ^ 1);
}

void DiceRow::RxDice1Stop(TRxDice*) {
    TWurf Wurf{};
    for (std::size_t i = 0; i < Wuerfel_.size(); ++i) {
        Wurf[i] = static_cast<std::uint8_t>(Wuerfel_[i]->Value());
        Wuerfel_[i]->setTag(0);
        Wuerfel_[i]->setColor(clBtnFace());
    }
    emit Gestoppt(Wurf);
}

} // namespace quintolo
