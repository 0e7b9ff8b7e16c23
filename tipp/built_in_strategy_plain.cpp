// Apart from the game's table, so that a program that plays by the game's rules alone does not
// carry this one.

#include "tipp/built_in_strategy.h"

#include <cstdint>

extern "C" const double quintolo_strategie_aus_werte[];
extern "C" const std::uint64_t quintolo_strategie_aus_zahl;

namespace quintolo {

const Strategie& EingebauteStrategieOhneSonderregel() {
    static const Strategie strategie(Sonderregel::Aus,
                                     {quintolo_strategie_aus_werte, quintolo_strategie_aus_zahl});
    return strategie;
}

} // namespace quintolo
