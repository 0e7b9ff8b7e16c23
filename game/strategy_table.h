#pragma once
// The table between turns: for every position a lone player can reach, the expected points still
// to come from the start of a turn under the choices that maximise the expected final total,
// worked out by backward induction from the positions with one row open to the start. It is
// made once, or read from a table made before, and then only read: threads may share it.

#include "game/strategy_position.h"
#include "game/strategy_rows.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quintolo {

class Strategie {
public:
    // Makes the table here and now (a few seconds of one core).
    static Strategie Machen(Sonderregel Regel);
    // Reads the values of a table made before for the same rules; they must outlive the
    // strategy. Throws std::invalid_argument when their number does not fit the rules.
    Strategie(Sonderregel Regel, std::span<const double> Werte);

    Strategie(Strategie&&) = default;
    Strategie& operator=(Strategie&&) = default;
    Strategie(const Strategie&) = delete;
    Strategie& operator=(const Strategie&) = delete;

    Sonderregel Regel() const { return regel_; }
    // The expected points still to come from the start of a turn in the position; 0 when no
    // row is open.
    double Erwartung(const Lage& L) const;
    // What every pick from the position is worth, by this table.
    Zeilenwerte Zeilen(const Lage& L) const;

    // The values, in the order a table made for the same rules reads them.
    std::span<const double> Werte() const { return werte_; }
    // How many values a table for the rules holds.
    static std::size_t Groesse(Sonderregel Regel);

private:
    explicit Strategie(Sonderregel Regel);

    Sonderregel regel_;
    std::vector<double> eigene_; // a table made here
    std::span<const double> werte_;
};

} // namespace quintolo
