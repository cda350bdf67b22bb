#pragma once

#include <functional>

#include "input/touchType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Bounds.h"

// A touch target that reads the input itself each frame and hit-tests only itself
// (buttons, not the objects of a game round).
class touchableItem : public engine::Component {
public:
    using actionTouches = std::function<void(engine::GameObject*)>;
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    // Each replaces the matching virtual operation when set.
    actionTouches OnTouchUp;
    actionTouches OnTouchUpOutside;
    actionTouches OnTouchDown;
    actionTouches OnTouchDownOutside;
    touchType useTouchBy = touchType::touchTestBy_none;

    const engine::Vec3& TouchPosition() const { return touchPosition; }
    const engine::Vec3& UnTouchPosition() const { return unTouchPosition; }

    static Rect CalculateBoxColliderRect(const engine::BoxCollider* bc);
    static bool MeshContains(const engine::Bounds& bounds, const engine::Vec3& point);

protected:
    void Update() override;
    virtual void touchUp() {}
    virtual void touchDown() {}
    virtual void touchUpOutside() {}
    virtual void touchDownOutside() {}

    // Whether the screen point hits this item now.
    bool HitTest(const engine::Vec3& screenPoint) const;

    engine::Vec3 touchPosition;
    engine::Vec3 unTouchPosition;

private:
    void Press(const engine::Vec3& point);
    void Release(const engine::Vec3& point);
};
