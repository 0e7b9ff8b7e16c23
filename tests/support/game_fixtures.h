#pragma once
// What the game tests share: a roll from five faces, and the fake screen's log entries of the
// game's two message boxes.

#include "game/row_rules.h"

#include <QString>

namespace quintolo::test {

inline TWurf W(int a, int b, int c, int d, int e) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
            static_cast<std::uint8_t>(e)};
}

inline const QString Belegt = QStringLiteral("Information(Die Spalte ist schon belegt!)");
inline const QString Frage =
    QStringLiteral("Bestaetigen(Sind Sie sicher, daß Sie die Spalte streichen wollen?)");

} // namespace quintolo::test
