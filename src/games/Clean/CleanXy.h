#pragma once

#include "platform/core/StateValue.h"
#include "platform/core/Vec3.h"

// A point of the clean scene as the state dump lists it: [x, y] in world units.
inline engine::StateValue CleanXy(const engine::Vec3& v) {
    engine::StateValue xy = engine::StateValue::List();
    xy.Append(v.x);
    xy.Append(v.y);
    return xy;
}
