#pragma once
// The kept game's file as the tests read it from outside the game: its bytes, and whose game
// it holds.

#include "game/saved_game.h"

#include <QFile>
#include <QString>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace quintolo::test {

// The file's bytes; empty where it cannot be read.
inline std::string DateiInhalt(const QString& Pfad) {
    std::ifstream f(QFile::encodeName(Pfad).toStdString(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The first player's name in the kept game; empty where no game can be read.
inline std::string ErsterSpieler(const QString& Pfad) {
    const std::optional<GespeichertesSpiel> g = SpielstandLesen(DateiInhalt(Pfad));
    return g ? g->Spiel.Namen[1] : std::string();
}

} // namespace quintolo::test
