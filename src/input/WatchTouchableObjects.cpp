/*
 * Resolves the component a record's hit test needs once, in the constructor, so a component added
 * to the object later is not picked up.
 */
#include "input/WatchTouchableObjects.h"

#include "input/objectSizeGetter.h"
#include "platform/render/SkinnedRenderer.h"

using namespace engine;

namespace {
// The object's first renderer that is (or is not) skinned.
Renderer* FindRenderer(GameObject* object, bool skinned) {
    for (Renderer* r : object->GetComponents<Renderer>()) {
        // Comparing the two bools lets one loop serve both searches, and a skinned renderer is
        // never returned as a plain one.
        if ((dynamic_cast<SkinnedRenderer*>(r) != nullptr) == skinned) return r;
    }
    return nullptr;
}
}  // namespace

WatchTouchableObjects::WatchTouchableObjects(GameObject* object, touchType type, Component* component, bool isMove)
    : selfObj(object), selfTouchType(type), selfComponent(component), isMoving(isMove) {
    if (!object) return;
    switch (type) {
        case touchType::touchTestBy_collider:
            selfBoxCollider = object->GetComponent<BoxCollider>();
            // The 2D box is looked up only when there is no 3D one, so at most one of the two is
            // set.
            if (!selfBoxCollider) selfBoxCollider2D = object->GetComponent<BoxCollider2D>();
            break;
        case touchType::touchTestBy_mesh: selfMeshRenderer = FindRenderer(object, false); break;
        case touchType::touchTestBy_skinnedmesh: selfSkinnedMeshRenderer = FindRenderer(object, true); break;
        case touchType::touchTestBy_objectSizeGetter: selfObjectSizeGetter = object->GetComponent<objectSizeGetter>(); break;
        case touchType::touchTestBy_none: break;
    }
}

objectSizeGetter* WatchTouchableObjects::SelfObjectSizeGetter() const {
    // The cast holds because the constructor fills this ref only from
    // GetComponent<objectSizeGetter>().
    return static_cast<objectSizeGetter*>(selfObjectSizeGetter.Get());
}

Vec3 WatchTouchableObjects::PointTouchUp() const {
    const GameObject* o = selfObj.Get();
    // Without an object, x and y come from a default Vec3.
    const Vec3 p = o ? o->Position() : Vec3{};
    return {p.x, p.y, pointStartPosition.z};
}
