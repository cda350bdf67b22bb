#include "games/FallDownObject.h"

#include <algorithm>
#include <cmath>

#include "app/UsefulFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace engine;

float FallDownObject::FallDown(Vec2 size) {
    const Camera* camera = Camera::Main();
    const float camY = camera ? camera->Owner()->Position().y : 0.0f;
    const Vec3 at = Owner()->Position();
    const float screenH = UsefulFeatures::CameraSize().y;
    return FallDown(Vec3{at.x, camY - screenH / 2.0f - std::max(size.x, size.y), at.z});
}

float FallDownObject::FallDown(Vec3 falligPos) {
    // 1. The time from the straight distance (x, y and z) at the object's speed.
    const Vec3 at = Owner()->Position();
    const float dx = falligPos.x - at.x, dy = falligPos.y - at.y, dz = falligPos.z - at.z;
    const float t = speed > 0.0f ? std::sqrt(dx * dx + dy * dy + dz * dz) / speed : 0.0f;
    // 2. The move keeps the object's z.
    Tween::Move(Owner(), {falligPos.x, falligPos.y, at.z}, t)
        .SetEase(moveEaseType)
        .OnStart(this, [this] {
            if (OnFallDownObjectStart) OnFallDownObjectStart();
        })
        .OnComplete(this, [this] { OnFallComplete(); });
    // 3. The spin ends a little before the landing; a fall shorter than that does not spin.
    if (isRotate) {
        const float angle = static_cast<float>(Random::Range(-180, 180));
        Tween::RotateZ(Owner(), angle, std::max(t - 0.1f, 0.0f)).SetEase(Ease::Linear);
    }
    return t;
}

void FallDownObject::OnFallComplete() {
    // 4. The first callback set wins; without one the thing is gone.
    if (OnFallDownObjectComplete) {
        OnFallDownObjectComplete();
    } else if (OnFallDownObjectWithParam) {
        OnFallDownObjectWithParam(this);
    } else {
        GameObject::Destroy(Owner());
    }
}
