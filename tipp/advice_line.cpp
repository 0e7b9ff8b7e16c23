#include "tipp/advice_line.h"

#include <charconv>

namespace quintolo {

std::string Dezimal(double Zahl) {
    char puffer[64];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, Zahl, std::chars_format::fixed, 6).ptr;
    return std::string(puffer, ende);
}

std::string Ratzeile(const Rat& R) {
    std::string zeile;
    switch (R.Was) {
    case Rat::Art::Wuerfeln:
        zeile = "würfeln";
        for (std::size_t i = 0; i < R.Nochmal.size(); ++i) {
            if (R.Nochmal[i]) {
                zeile += ' ' + std::to_string(i + 1);
            }
        }
        break;
    case Rat::Art::Zeile:
        zeile = "zeile " + std::to_string(R.Zeile);
        if (R.WeitererQuintolo) {
            zeile += " streichen " + std::to_string(R.Streichen);
        }
        break;
    case Rat::Art::Naechster:
        zeile = "nächster";
        break;
    case Rat::Art::Ende:
        zeile = "ende";
        break;
    }
    return zeile + " erwartung " + Dezimal(R.Erwartung);
}

} // namespace quintolo
