/*
 * Plays one bubble's flight. Enabling it draws a random rise, speed and size and starts a move and
 * a fade of equal length; the end of the move hands the bubble back.
 */
#include "games/Clean/Clean_Bubble.h"

#include "app/ObjectPoolController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Clean_Bubble::OnEnable() { Move(); }

void Clean_Bubble::Move() {
    Tween::Stop(Owner());
    // 1. How far, how fast and how large: no two bubbles alike.
    const float rise = static_cast<float>(Random::Range(100, 150));
    const float rate = static_cast<float>(Random::Range(175, 225));
    const float s = Random::Range(0.25f, 0.5f);
    // 2. Opaque at its size.
    if (AtlasSprite* sprite = selfSprite.Get()) sprite->SetColor(Rgba::White());
    Owner()->SetLocalScale({s, s, 1.0f});
    // 3. Up and fading out together.
    const Vec3 p = Owner()->Position();
    // A rise of 120 at a rate of 200 takes 0.6 seconds. The fade gets the same time, so both run
    // out together.
    const float time = rise / rate;
    Tween::Move(Owner(), {p.x, p.y + rise, p.z}, time).SetEase(Ease::Linear).OnComplete(this, [this] { OnMoveComplete(); });
    Tween::Value(Owner(), 1.0f, 0.0f, time).SetEase(Ease::EaseInCirc).OnUpdate(this, [this](float a) { OnColorUpdate(a); });
}

void Clean_Bubble::OnColorUpdate(float alpha) {
    if (AtlasSprite* sprite = selfSprite.Get()) sprite->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void Clean_Bubble::OnMoveComplete() {
    // Ends the fade too, so that it cannot change the colour of a bubble already handed back.
    Tween::Stop(Owner());
    if (ObjectPoolController* pool = ObjectPool()) {
        pool->addObject(this);
    } else {
        Owner()->SetActive(false);
    }
}
