#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the game (PCG32). Seeding it makes a run repeatable
// on every platform: the draws are defined here, not by a standard library.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Back to the state the generator starts the program with, as if never seeded.
    static void Reset();
    // A whole number from `from` to `to`, excluding `to`; `from` when the range is empty.
    static int Range(int from, int to);
    // A float from `from` to `to`; both ends can be drawn.
    static float Range(float from, float to);
    // A float from 0 to 1, both included.
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
