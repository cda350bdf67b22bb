/*
 * Stores an axis-aligned box as centre and half size, and converts to corners and back whenever it
 * grows.
 */
#pragma once

#include <algorithm>

#include "platform/core/Vec3.h"

namespace engine {

// An axis-aligned box in world units, as renderer and collider bounds are given.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    // The faces count as inside, so a box with no depth still contains points in its own plane.
    bool Contains(const Vec3& p) const {
        const Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The box never shrinks: on one axis, 0 to 2 with the point 5 becomes 0 to 5, centre 2.5 and
    // extent 2.5.
    void Encapsulate(const Vec3& p) {
        Vec3 lo = Min(), hi = Max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = FromMinMax(lo, hi);
    }
    // Two opposite corners are enough for an axis-aligned box.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
};

}  // namespace engine
