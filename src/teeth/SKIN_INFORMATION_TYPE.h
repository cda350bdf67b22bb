#pragma once

#include <cstdint>

// One texture atlas of tooth pictures, as the atlas registry knows it. Nothing asks the
// registry for `teeth`, `sex` or `emotion`: body, eye and face pictures are swapped inside
// the atlas the bone already uses.
enum class SKIN_INFORMATION_TYPE : std::int32_t {
    teeth = 0,
    sex = 1,
    emotion = 2,
    vegetables = 3,
    fruits = 4,
    flowers = 5,
    hairstyle = 6,
    animals = 7,
    suits = 8,
    accessory = 9,
    dirty = 10,
    beach_skin = 11,
    beach_parts = 12,
};
