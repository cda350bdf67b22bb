#pragma once

#include <cstdint>

// A look family. `DIRTY` names the dirt look but no catalogue operation makes or applies it;
// `COUNT` is a bound, never a look.
enum class SKIN_TYPE : std::int32_t {
    NONE = 0,
    FRUITS = 1,
    VEGETABLES = 2,
    FLOWERS = 3,
    ANIMALS = 4,
    SUITS = 5,
    HAIRSTYLE = 6,
    ACCESSORY = 7,
    DIRTY = 8,
    COUNT = 9,
};
