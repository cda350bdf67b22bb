/*
 * Flies a stone in a straight line to its target while it spins and changes scale, then reports
 * the arrival and destroys it. The three tweens share one delay and duration, so they end
 * together.
 */
#include "games/Pices/Pices_Stone.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Pices_Stone::Start() {
    SpriteTexturesController::ChangeTextures(Owner());
    if (AtlasSprite* sprite = selfSprite.Get()) {
        // The excluded upper end leaves stone_1 and stone_2.
        sprite->SetTextureName("stone_" + std::to_string(Random::Range(1, 3)));
        sprite->Rebuild();
    }
}

void Pices_Stone::StartMove(const Vec3& startPos, const Vec2& endPos, float delay) {
    GameObject* o = Owner();
    o->SetPosition(startPos);
    const float dx = endPos.x - startPos.x, dy = endPos.y - startPos.y;
    // Distance over a random speed gives the time: 1200 units at 600 take 2 seconds.
    const float t = std::sqrt(dx * dx + dy * dy) / static_cast<float>(Random::Range(500, 700));
    Tween::RotateZ(o, o->LocalEulerAngles().z + Random::Range(-1.0f, 1.0f) * 360.0f, t).SetDelay(delay).SetEase(Ease::Linear);
    Tween::Scale(o, {1.0f, 1.0f, o->LocalScale().z}, t).SetDelay(delay).SetEase(Ease::Linear);
    Tween::Move(o, {endPos.x, endPos.y, startPos.z}, t)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { OnMoveComplete(); });
}

void Pices_Stone::OnMoveComplete() {
    Tween::Stop(Owner());
    if (OnStoneMoveComplete) {
        // Calling a copy keeps the running function alive even if the listener replaces the
        // member.
        const actionOnStoneMoveComplete call = OnStoneMoveComplete;
        call(this);
    }
    GameObject::Destroy(Owner());
}
