#pragma once

#include "input/touchType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Renderer.h"

class objectSizeGetter;

// One object watched by the touch dispatcher. The dispatcher's lists share records
// (shared_ptr), so a game reading a record from any list sees the same state.
class WatchTouchableObjects {
public:
    // Looks up the part that the touch type tests; the other parts stay empty.
    WatchTouchableObjects(engine::GameObject* object, touchType type, engine::Component* component, bool isMove);

    engine::GameObject* SelfObj() const { return selfObj.Get(); }
    engine::Component* SelfComponent() const { return selfComponent.Get(); }
    touchType SelfTouchType() const { return selfTouchType; }
    engine::BoxCollider* SelfBoxCollider() const { return selfBoxCollider.Get(); }
    engine::BoxCollider2D* SelfBoxCollider2D() const { return selfBoxCollider2D.Get(); }
    engine::Renderer* SelfMeshRenderer() const { return selfMeshRenderer.Get(); }
    engine::Renderer* SelfSkinnedMeshRenderer() const { return selfSkinnedMeshRenderer.Get(); }
    objectSizeGetter* SelfObjectSizeGetter() const;

    const engine::Vec3& PointTouchDown() const { return pointTouchDown; }
    void SetPointTouchDown(const engine::Vec3& v) { pointTouchDown = v; }
    const engine::Vec3& PointStartPosition() const { return pointStartPosition; }
    void SetPointStartPosition(const engine::Vec3& v) { pointStartPosition = v; }
    const engine::Vec3& PointPrevPosition() const { return pointPrevPosition; }
    void SetPointPrevPosition(const engine::Vec3& v) { pointPrevPosition = v; }
    int TouchFingerId() const { return touchFingerId; }
    void SetTouchFingerId(int id) { touchFingerId = id; }
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool moving) { isMoving = moving; }
    // The object's current world x and y with the z it had when the touch began.
    engine::Vec3 PointTouchUp() const;

private:
    engine::Ref<engine::GameObject> selfObj;
    engine::Ref<engine::BoxCollider> selfBoxCollider;
    engine::Ref<engine::BoxCollider2D> selfBoxCollider2D;
    engine::Ref<engine::Renderer> selfMeshRenderer;
    engine::Ref<engine::Renderer> selfSkinnedMeshRenderer;
    engine::Ref<engine::Component> selfObjectSizeGetter;
    touchType selfTouchType;
    engine::Ref<engine::Component> selfComponent;
    engine::Vec3 pointTouchDown;
    engine::Vec3 pointStartPosition;
    engine::Vec3 pointPrevPosition;
    int touchFingerId = 0;
    bool isMoving = false;
};
