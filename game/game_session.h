#pragma once
// One game, owned for the whole run. Every change of the game is a request made here, by
// whoever drives the current seat (a person through the window, or the computer): the
// session calls the game's own handler for it, knows the roll in progress from its start to
// its last stop, and then tells every listener what happened.
//
// The session stands between the handlers and the screen: what they show goes to the screen,
// the questions of a pick go to the seat's player, and the dice set rolling are noted.

#include "game/game_listener.h"
#include "game/game_state.h"
#include "game/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quintolo {

// Who makes a request: the person at the window, or the computer playing a seat.
enum class Fahrer { Person, Computer };

class Spielsitzung {
public:
    Spielsitzung();
    ~Spielsitzung();
    Spielsitzung(const Spielsitzung&) = delete;
    Spielsitzung& operator=(const Spielsitzung&) = delete;

    // Where the game is shown; set once, before the first request.
    void setScreen(Oberflaeche& O) { bildschirm_ = &O; }
    // Listeners are told in the order they were added.
    void addListener(SpielZuhoerer& Z) { zuhoerer_.push_back(&Z); }
    // Who answers the pick's questions for the seat (1 to 8): a computer seat's own answers,
    // or nullptr for the screen's boxes. A seat with answers of its own is a computer seat:
    // its turn takes requests from the computer only, the others' turns from the person only.
    void setSeatAnswers(int Spieler, Fragen* Antworten);
    bool Computersitz(int Spieler) const;
    // Whether requests of this driver are taken now.
    bool AmZug(Fahrer Wer) const { return (Wer == Fahrer::Computer) == Computersitz(S_.Spieler); }

    Spielstand& Spiel() { return S_; }
    const Spielstand& Spiel() const { return S_; }
    // Whether dice set rolling have not all stopped yet.
    bool Rollt() const;
    // Whether a question of a pick is open.
    bool FrageOffen() const { return frageOffen_; }

    // The requests, one change each. A new game and a resumed one are the person's; the turn's
    // requests of a driver that does not play the current seat are ignored.
    void Saeen(std::uint64_t Saat);
    void Neu();                                             // a new game, names asked first
    void Fortsetzen(const Spielstand& Kept);                // a kept game, shown as it was
    void WuerfelKlick(int Nr, Fahrer Wer = Fahrer::Person); // a die clicked, 1 to 5
    // Every die whose mark is not as wanted clicked, left to right: the marks then as wanted.
    void Markieren(const TWuerfelBits& Soll, Fahrer Wer = Fahrer::Person);
    void Wuerfeln(Fahrer Wer = Fahrer::Person);           // the roll button
    void Waehlen(int Zeile, Fahrer Wer = Fahrer::Person); // a row picked, 1 to 16
    void Naechster(Fahrer Wer = Fahrer::Person);          // the next-player button
    // Takes back the turn's last pick, scored, refused or declined, while the turn is still
    // the player's: the game is again as it was just before it, rolls left included. Only
    // the latest pick of a person's turn, once, and none from before a resume.
    void Zuruecknehmen();
    bool KannZuruecknehmen() const {
        return vorWahl_.has_value() && !Rollt() && !Computersitz(S_.Spieler);
    }

    // What the screen reports: die Nr has stopped, and the five dice show these faces.
    void WuerfelGestoppt(int Nr, const TWurf& Gezeigt);

private:
    class Weiche;

    template <typename Event> void tell(Event event);
    // What a game before a new or resumed one leaves: no roll, nothing to take back.
    void Abraeumen();
    // After a handler: tells of the roll it began, if any; one that moved no die is over.
    void tellRoll();

    Spielstand S_;
    Oberflaeche* bildschirm_ = nullptr;
    std::vector<SpielZuhoerer*> zuhoerer_;
    std::array<Fragen*, MaxSpieler + 1> antworten_{};
    TWuerfelBits rollend_{};
    bool frageOffen_ = false;
    bool wurfBegonnen_ = false;
    // The game just before the turn's latest pick, and the row picked.
    struct VorWahl {
        Spielstand Spiel;
        int Zeile = 0;
    };
    std::optional<VorWahl> vorWahl_;
    std::unique_ptr<Weiche> weiche_;
};

} // namespace quintolo
