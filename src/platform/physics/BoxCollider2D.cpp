/*
 * Computes a flat world rectangle from the object's transform, offset and scale; rotation moves
 * the centre but does not change the extents.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

Bounds BoxCollider2D::WorldBounds() const {
    const Vec3 scale = Owner()->LossyScale();
    const Vec3 centre = Owner()->TransformPoint({offset_.x, offset_.y, 0.0f});
    // Mirrored objects have a negative scale, hence fabs.
    return {{centre.x, centre.y, Owner()->Position().z},
            {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f, 0.0f}};
}

}  // namespace engine
