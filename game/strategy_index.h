#pragma once
// Where each position stands in the table between turns. Positions whose points to come are
// the same share an entry: the upper sum counts only up to 63, and not at all once the open
// upper rows can no longer bring it there; the upper sums that the filled rows cannot add up to
// have none. Without the extra five-of-a-kind rule a row 12 holding 50 is just a filled row.

#include "game/strategy_position.h"
#include "game/strategy_rows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quintolo {

class Lagenverzeichnis {
public:
    explicit Lagenverzeichnis(Sonderregel Regel);

    std::size_t Groesse() const { return klassen_.size() * 64 * quintoloStaende_; }
    // The entry of a position; throws std::out_of_range for an upper sum that its filled
    // upper rows cannot give.
    std::size_t Index(const Lage& L) const;
    // A position of the entry.
    Lage Vertreter(std::size_t Index) const;

private:
    struct Klasse {
        std::uint8_t ObenOffen; // the open upper rows, bit z - 1 for row z
        std::uint8_t Oben;      // an upper sum of the class
    };
    static constexpr std::uint16_t Keine = 0xFFFF;

    std::size_t quintoloStaende_; // row 12 open, filled, and with the rule: holding 50
    std::vector<Klasse> klassen_;
    // By the filled upper rows and the upper sum.
    std::array<std::array<std::uint16_t, ObereGrenze + 1>, 64> klasse_{};
    bool regel_;
};

// The two layouts, made once and shared.
const Lagenverzeichnis& Verzeichnis(Sonderregel Regel);

} // namespace quintolo
