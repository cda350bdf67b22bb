/*
 * Keeps the list of enabled box colliders and finds the one a ray reaches first. Colliders join
 * and leave through Add and Remove as they are enabled and disabled. Raycast drops dead
 * references, then tests the world bounds of the active ones, so a rotated box is hit by its
 * enclosing axis-aligned box.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace engine {
namespace {

// Slab test: the parameter at which the ray enters the box, or false.
bool Enter(const Ray& ray, const Bounds& box, float& tEnter) {
    const Vec3 lo = box.Min(), hi = box.Max();
    // Starting at zero rejects boxes behind the origin and makes a ray that starts inside a box
    // enter at 0.
    float t0 = 0.0f, t1 = 1e30f;
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float mn[3] = {lo.x, lo.y, lo.z};
    const float mx[3] = {hi.x, hi.y, hi.z};
    for (int a = 0; a < 3; ++a) {
        // The ray runs parallel to these two faces, so instead of dividing by almost zero, check
        // that the origin lies between them.
        if (std::fabs(d[a]) < 1e-12f) {
            if (o[a] < mn[a] || o[a] > mx[a]) return false;
            continue;
        }
        // From z = -10 along +z, a box from 2 to 4 gives 12 and 14, so this axis is entered at 12.
        float ta = (mn[a] - o[a]) / d[a];
        float tb = (mx[a] - o[a]) / d[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

}  // namespace

Physics& Physics::Get() { return Engine::Current().System<Physics>(); }

void Physics::Add(BoxCollider* collider) { colliders_.push_back(Ref<BoxCollider>(collider)); }

void Physics::Remove(BoxCollider* collider) {
    const ObjectId id = collider->Id();
    std::erase_if(colliders_, [&](const Ref<BoxCollider>& c) { return !c || c.Id() == id; });
}

// On a miss hit keeps its old contents; a box entered exactly at maxDistance is a miss.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    Physics& physics = Get();
    std::erase_if(physics.colliders_, [](const Ref<BoxCollider>& c) { return !c; });
    bool found = false;
    float best = maxDistance;
    for (const Ref<BoxCollider>& ref : physics.colliders_) {
        BoxCollider* c = ref.Get();
        if (!c->IsActiveAndEnabled()) continue;
        float t = 0.0f;
        // On equal distances the collider enabled first wins, so results do not depend on luck.
        if (Enter(ray, c->WorldBounds(), t) && t < best) {
            best = t;
            hit = {c, ray.At(t), t};
            found = true;
        }
    }
    return found;
}

}  // namespace engine
