#include "tipp/built_in_strategy.h"

#include <cstdint>

// The table of the game's rules, linked in from the file the build made.
extern "C" const double quintolo_strategie_an_werte[];
extern "C" const std::uint64_t quintolo_strategie_an_zahl;

namespace quintolo {

const Strategie& EingebauteStrategie() {
    static const Strategie strategie(Sonderregel::An,
                                     {quintolo_strategie_an_werte, quintolo_strategie_an_zahl});
    return strategie;
}

} // namespace quintolo
