#pragma once
// The seats named "Computer" play by themselves, with the best strategy there is. A turn is
// played so that people can follow it: the dice to roll again shown red, then the roll, the
// row shown on the grid, the pick, then "nächster", each step a pace after the last. While a
// modal window is open the seat waits; a new game drops whatever the last one had left to do.

#include "game/game_listener.h"
#include "game/pick_questions.h"

#include <QBasicTimer>
#include <QObject>

namespace quintolo {

class TfrmQuintolo;

class ComputerSeats : public QObject, public SpielZuhoerer {
    Q_OBJECT
public:
    // The real pace: at least this long between two steps of a turn.
    static constexpr int Takt = 400;

    explicit ComputerSeats(TfrmQuintolo& window);
    ~ComputerSeats() override;

    // Tests play computer turns faster: the pace of seats made from now on, and of this one.
    static inline int DefaultPace = Takt;
    void setPace(int ms) { pace_ = ms; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // The seat's answers to its own pick: yes to a row it chose at 0 points, the row it
    // crosses out for a further five of a kind.
    class Antworten : public Fragen {
    public:
        int Streichen = 0;
        std::string FrageSpalte() override { return std::to_string(Streichen); }
        void ZeigeInformation(const std::string&) override {}
        bool FrageBestaetigung(const std::string&) override { return true; }
    };

    void gameStarted(bool resumed) override;
    void turnStarted() override;
    void rollEnded(bool moved) override;

    // The next step of the computer's turn, a pace from now.
    void schedule();
    void step();

    TfrmQuintolo& w_;
    Antworten antworten_;
    QBasicTimer timer_;
    int pace_ = DefaultPace;
    int shownRow_ = 0; // the row shown on the grid, to be picked at the next step
};

} // namespace quintolo
