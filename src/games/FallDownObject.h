#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/tween/Ease.h"

// Lets a thing drop: straight down off the bottom of the screen, or to a given point, spinning
// on the way unless told not to. When it lands it reports through one of its callbacks, or, with
// none set, destroys its own object.
class FallDownObject : public engine::Component {
public:
    using actionFallDownObject = std::function<void()>;
    using actionFallDownObjectWithParam = std::function<void(FallDownObject*)>;

    // Called when the fall ends; the only one called when set.
    actionFallDownObject OnFallDownObjectComplete;
    actionFallDownObject OnFallDownObjectStart;
    // Called when the fall ends when the first is not set.
    actionFallDownObjectWithParam OnFallDownObjectWithParam;

    bool IsRotate() const { return isRotate; }
    void SetIsRotate(bool value) { isRotate = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    engine::Ease MoveEaseType() const { return moveEaseType; }
    void SetMoveEaseType(engine::Ease value) { moveEaseType = value; }

    // Just below the bottom edge of the screen, below its own x, by the larger side of `size`.
    // Returns the fall's time.
    float FallDown(engine::Vec2 size);
    // To that point (its z stays). Returns the fall's time.
    float FallDown(engine::Vec3 falligPos);

private:
    void OnFallComplete();

    bool isRotate = true;
    float speed = 750.0f;
    engine::Ease moveEaseType = engine::Ease::Linear;
};
