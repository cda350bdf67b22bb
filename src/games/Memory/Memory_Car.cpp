#include "games/Memory/Memory_Car.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Memory_Car::Start() { SpriteTexturesController::ChangeTexturesAllChild(Owner()); }

void Memory_Car::Move(BezierCurve* _traectory, float _speed, float delay) {
    traectory = _traectory;
    if (!_traectory) return;
    const Vec3 start = _traectory->GetPoint(0.0f);
    prevPos = {start.x, start.y};
    // It waits at the lane's start, off the screen, until it sets off.
    Owner()->SetPosition(start);
    Tween::Value(Owner(), 0.0f, 1.0f, 1.0f)
        .SetSpeed(_speed)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnUpdate(this, [this](float v) { OnMoveUpdate(v); })
        .OnComplete(this, [this] { OnMoveComplete(); });
}

void Memory_Car::OnMoveUpdate(float v) {
    const BezierCurve* lane = traectory.Get();
    if (!lane) return;
    const Vec3 p = lane->GetPoint(std::clamp(v, 0.0f, 1.0f));
    Owner()->SetPosition(p);
    const float dx = p.x - prevPos.x;
    const float dy = p.y - prevPos.y;
    // Nose along the slope; a car that did not move both ways keeps level.
    const float angle = dx != 0.0f && dy != 0.0f ? std::atan(dy / dx) * 180.0f / std::numbers::pi_v<float> : 0.0f;
    Owner()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    // The wheels roll by the distance covered (a mirrored car mirrors their turn too).
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (wheelRadius > 0.0f && distance > 0.0f) {
        const float turn = distance / wheelRadius * 180.0f / std::numbers::pi_v<float>;
        for (const auto& wheel : wheels) {
            if (GameObject* w = wheel.Get()) {
                const Vec3 e = w->LocalEulerAngles();
                w->SetLocalEulerAngles({e.x, e.y, std::fmod(e.z - turn, 360.0f)});
            }
        }
    }
    prevPos = {p.x, p.y};
}

void Memory_Car::OnMoveComplete() {
    if (OnCarMoveComplete) {
        const actionOnCarMoveComplete call = OnCarMoveComplete;
        call(this);
    }
    GameObject::Destroy(Owner());
}
