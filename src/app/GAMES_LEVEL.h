#pragma once

#include <cstdint>

// The mini-games in the order they follow one another, and the scenes around them.
// `COUNT` also asks for the level after the last one.
enum class GAMES_LEVEL : std::int32_t {
    none = -1,
    FindItem = 0,
    Clean = 1,
    Trash = 2,
    Beach = 3,
    Suits = 4,
    HillsKing = 5,
    ExtraItem = 6,
    Image = 7,
    Pices = 8,
    Memory = 9,
    COUNT = 10,
    Menu = 11,
};
