#pragma once

#include "platform/core/StateValue.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

// A point as the games' state dumps list it: [x, y] in world units (a player outside the program
// aims at it).
inline engine::StateValue Xy(const engine::Vec3& v) {
    engine::StateValue xy = engine::StateValue::List();
    xy.Append(v.x);
    xy.Append(v.y);
    return xy;
}

inline engine::StateValue Xy(const engine::Vec2& v) { return Xy(engine::Vec3{v.x, v.y, 0.0f}); }
