#include "game/random_source.h"

namespace quintolo {
namespace {

constexpr std::uint64_t Faktor = 6364136223846793005ULL;
constexpr std::uint64_t Schritt = 1442695040888963407ULL;

} // namespace

void Zufall::Saeen(std::uint64_t Saat) {
    Zustand = 0;
    Naechste();
    Zustand += Saat;
    Naechste();
}

std::uint32_t Zufall::Naechste() {
    const std::uint64_t alt = Zustand;
    Zustand = alt * Faktor + Schritt;
    const auto gemischt = static_cast<std::uint32_t>(((alt >> 18u) ^ alt) >> 27u);
    const auto drehung = static_cast<std::uint32_t>(alt >> 59u);
    return (gemischt >> drehung) | (gemischt << ((32u - drehung) & 31u));
}

std::uint8_t Zufall::Augen() {
    // The numbers past the last whole multiple of six are drawn again, so no face is favoured.
    constexpr std::uint32_t Grenze = 0xFFFFFFFFu - (0xFFFFFFFFu % 6u);
    std::uint32_t r = Naechste();
    while (r >= Grenze) {
        r = Naechste();
    }
    return static_cast<std::uint8_t>(r % 6u + 1u);
}

} // namespace quintolo
