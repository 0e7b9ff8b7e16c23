#pragma once
// The game's own random source, from which it decides the faces of every roll: a small
// permuted congruential generator whose whole state is one number, so that a game kept on disk
// goes on with the very faces it would have rolled.

#include <cstdint>

namespace quintolo {

struct Zufall {
    std::uint64_t Zustand = 0x853c49e6748fea9bULL;

    // Starts the sequence anew from a seed (the clock's milliseconds at a new game).
    void Saeen(std::uint64_t Saat);
    // The next 32 bits of the sequence.
    std::uint32_t Naechste();
    // A face 1 to 6, each equally likely.
    std::uint8_t Augen();
};

} // namespace quintolo
