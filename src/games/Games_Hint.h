#pragma once

#include "platform/core/Vec3.h"

// The next useful move of a round, as the ghost hand shows it: a thing to drag from one place to
// another, or a place to tap. A game answers it from the same state its rules decide by, so the
// move shown is always one the game takes as right.
struct Games_Hint {
    enum class KIND { none, tap, drag };

    KIND kind = KIND::none;
    engine::Vec3 from;  // drag: where the finger takes the thing
    engine::Vec3 to;    // drag: where it goes; tap: where to tap

    static Games_Hint Tap(const engine::Vec3& at) { return {KIND::tap, at, at}; }
    static Games_Hint Drag(const engine::Vec3& from, const engine::Vec3& to) { return {KIND::drag, from, to}; }
    bool Any() const { return kind != KIND::none; }
};
