/*
 * Draws every value from one generator made on first use, so each draw, whole or float, moves the
 * same sequence on for all callers. The same start and the same order of calls give the same
 * values.
 */
#include "platform/core/Random.h"

namespace engine {
namespace {

struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t increment = 0xda3e39cb94b95bdbULL;

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 generator;
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Pcg32& g = Generator();
    g.state = 0;
    // The increment must be odd for the generator to run its full period.
    g.increment = (seed << 1u) | 1u;
    g.Next();
    g.state += seed;
    g.Next();
}

void Random::Reset() { Generator() = Pcg32{}; }

std::uint32_t Random::NextUInt() { return Generator().Next(); }

int Random::Range(int from, int to) {
    if (to <= from) return from;
    // Subtracted in 64 bits, as the difference can overflow an int. For 0 to 6 the limit below is
    // 4294967292, so the four highest draws are thrown away.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(to) - from);
    // Rejection sampling keeps every value equally likely.
    const std::uint32_t limit = (0xFFFFFFFFu / span) * span;
    std::uint32_t draw = NextUInt();
    while (draw >= limit) draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(from) + draw % span);
}

float Random::Value() {
    // 24 bits map exactly onto floats, and dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextUInt() >> 8u) / 16777215.0f;
}

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

}  // namespace engine
