#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ray.h"
#include "platform/core/Ref.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point;
    float distance = 0.0f;
};

// Ray casts against the box colliders of active objects, as much as touch tests need.
class Physics final : public EngineSystem {
public:
    static Physics& Get();
    // The nearest collider the ray enters within `maxDistance` (in units of the direction's length).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f);

    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);

private:
    std::vector<Ref<BoxCollider>> colliders_;
};

}  // namespace engine
