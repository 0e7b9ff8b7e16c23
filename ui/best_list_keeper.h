#pragma once
// The window's best list: every game played to its end enters its players' totals, the
// entries of the games ended in this run are marked in the list until the program ends, and
// "Bes&tenliste" shows it. A game's end shows nothing by itself; the places are only said.

#include "game/best_list.h"
#include "game/game_listener.h"

#include <QStringList>

#include <vector>

class QWidget;

namespace quintolo {

class Bestenlistendatei;
class Spielsitzung;

class BestListKeeper : public SpielZuhoerer {
public:
    // Kept in the file given; without one, in memory for the run.
    BestListKeeper(Spielsitzung& Sitzung, Bestenlistendatei* Datei);

    // "Anna: Platz 2 der Bestenliste", one for each player of the game just ended who took a
    // place; empty until a game ends in this run.
    QStringList newPlaces() const { return newPlaces_; }

    // The window "Bestenliste"; first the information box for a file that was set aside.
    void Zeigen(QWidget* parent);

private:
    void gameStarted(bool resumed) override;
    void gameEnded() override;

    Spielsitzung& sitzung_;
    Bestenlistendatei* datei_;
    Bestenliste liste_; // the list without a file
    std::vector<Bestenlisteneintrag> neu_;
    QStringList newPlaces_;
};

} // namespace quintolo
