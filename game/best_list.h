#pragma once
// The best games: the ten highest totals of games played to their end, one entry for each
// player of a game, so that one game may take several places. Equal totals keep the older
// game ahead, and within one game the lower seat.

#include "game/game_state.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quintolo {

constexpr std::size_t Bestenlistenplaetze = 10;
// More than any game's total can reach: every row at 50, the upper bonus and a further five of
// a kind in every round after the first.
constexpr std::int32_t MaxEndsumme = LetzteZeile * 50 + 35 + (Runden - 1) * 100;

struct Kalendertag {
    int Tag = 1;   // 1 to the month's last day
    int Monat = 1; // 1 to 12
    int Jahr = 1970;

    bool operator==(const Kalendertag&) const = default;
};

struct Bestenlisteneintrag {
    std::string Name;        // as the player's field held it
    std::int32_t Punkte = 0; // the player's "Summe" at the game's end
    Kalendertag Datum;       // the day the game ended
    int Spielerzahl = 1;     // the players of the game, 1 to 8
    int Sitz = 1;            // the player's seat in the game, 1 to Spielerzahl
    bool Computer = false;   // a seat the computer played
    // The game's number, given by Eintragen: a later game has a higher one.
    std::int64_t Spiel = 0;

    bool operator==(const Bestenlisteneintrag&) const = default;
};

struct Bestenliste {
    // The games entered so far: the number of the newest one.
    std::int64_t Spiele = 0;
    // Best first; Bestenlistenplaetze at most.
    std::vector<Bestenlisteneintrag> Eintraege;

    bool operator==(const Bestenliste&) const = default;
};

// Whether entry A stands above entry B: the higher total; for equal totals the older game,
// and within one game the lower seat.
bool StehtVor(const Bestenlisteneintrag& A, const Bestenlisteneintrag& B);

// One entry for each player of a game at its end, seat by seat, its computer seats told by
// IstComputer; none for a game that is not over. A name longer than MaxNamenlaenge bytes is
// cut to as many whole characters as fit.
std::vector<Bestenlisteneintrag> SpielEintraege(const Spielstand& S, Kalendertag Datum,
                                                const std::function<bool(int Sitz)>& IstComputer);

// Enters a game's entries as the newest game, numbered after every game before it, each at
// the place it earns; what falls below the last place leaves the list. Returns, entry by
// entry, the place it took (1 to Bestenlistenplaetze), or 0 where it took none.
std::vector<int> Eintragen(Bestenliste& Liste, std::vector<Bestenlisteneintrag> Neu);

// Whether the list is one that entering games makes: every value in its range, best first
// by StehtVor, one entry at most for a game's seat, a game's entries of one day and one
// player count, names of UTF-8 no longer than MaxNamenlaenge.
bool BestenlisteGueltig(const Bestenliste& Liste);

// The day as "TT.MM.JJJJ". Inline, as the windows that show it link no rules.
inline std::string Datumstext(const Kalendertag& Datum) {
    const auto zweistellig = [](int Zahl) {
        return std::string(Zahl < 10 ? "0" : "") + std::to_string(Zahl);
    };
    return zweistellig(Datum.Tag) + '.' + zweistellig(Datum.Monat) + '.' +
           std::to_string(Datum.Jahr);
}

} // namespace quintolo
