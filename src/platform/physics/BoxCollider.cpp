/*
 * Registers the box with the ray-cast system while it is enabled and computes its world bounds
 * from the transformed corners.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace engine {

void BoxCollider::OnEnable() { Physics::Get().Add(this); }
void BoxCollider::OnDisable() { Physics::Get().Remove(this); }

Bounds BoxCollider::WorldBounds() const {
    const Mat4& m = Owner()->LocalToWorld();
    const Vec3 h = size_ * 0.5f;
    // Starts at the transformed centre, since a box started at the world origin would stretch the
    // result to there.
    Bounds b{m.TransformPoint(center_), {}};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{center_.x + (i & 1 ? h.x : -h.x), center_.y + (i & 2 ? h.y : -h.y), center_.z + (i & 4 ? h.z : -h.z)};
        b.Encapsulate(m.TransformPoint(corner));
    }
    return b;
}

}  // namespace engine
