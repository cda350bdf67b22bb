#pragma once

#include "platform/core/Mat4.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Bounds.h"

namespace engine {

// The four world corners of a picture of `size` whose centre sits at -pivotOffset * size
// from its object's origin: top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Vec3 corners[4];

    static Quad Around(const Mat4& localToWorld, const Vec2& size, const Vec2& pivotOffset) {
        const Vec2 c{-pivotOffset.x * size.x, -pivotOffset.y * size.y};
        const float hw = size.x * 0.5f;
        const float hh = size.y * 0.5f;
        return {{localToWorld.TransformPoint({c.x - hw, c.y + hh, 0}), localToWorld.TransformPoint({c.x + hw, c.y + hh, 0}),
                 localToWorld.TransformPoint({c.x + hw, c.y - hh, 0}), localToWorld.TransformPoint({c.x - hw, c.y - hh, 0})}};
    }

    Bounds Box() const {
        Bounds b{corners[0], {}};
        for (int i = 1; i < 4; ++i) b.Encapsulate(corners[i]);
        return b;
    }
};

}  // namespace engine
