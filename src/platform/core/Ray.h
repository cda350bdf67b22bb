#pragma once

#include "platform/core/Vec3.h"

namespace engine {

// A half-line from `origin` along `direction` (not necessarily of unit length).
struct Ray {
    Vec3 origin;
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 At(float t) const { return origin + direction * t; }
};

}  // namespace engine
