/*
 * Moves the scenery in two ways: clouds are stepped each frame in Update, while a wave sets up one
 * endless tween in Start and needs no update. Both draw their speed at random from speedRange.
 * List_Speed runs parallel to list_Clouds by index.
 */
#include "games/Beach/Beach_Scenery.h"

#include "app/UsefulFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Beach_CloudController::Start() {
    // The sign is drawn once for all clouds, so they share a direction and differ just in speed.
    const float sign = static_cast<float>(UsefulFeatures::GetSign());
    list_Speed.clear();
    for (std::size_t i = 0; i < list_Clouds.size(); ++i) list_Speed.push_back(sign * Random::Range(speedRange.x, speedRange.y));
}

void Beach_CloudController::Update() {
    const float half = UsefulFeatures::CameraSize().x / 2.0f;
    const float dt = Time::DeltaTime();
    for (std::size_t i = 0; i < list_Clouds.size() && i < list_Speed.size(); ++i) {
        AtlasSprite* cloud = list_Clouds[i].Get();
        if (!cloud) continue;
        GameObject* o = cloud->Owner();
        Vec3 p = o->Position();
        const float speed = list_Speed[i];
        const float w = cloud->WorldBounds().Size().x;
        p.x += speed * dt;
        // With half at 500 and a cloud 200 wide, it wraps once its centre passes 600 and reappears
        // at -600, fully hidden both times.
        if (speed > 0.0f && p.x - w / 2.0f > half) p.x = -(half + w / 2.0f);
        if (speed < 0.0f && p.x + w / 2.0f < -half) p.x = half + w / 2.0f;
        o->SetPosition(p);
    }
}

void Beach_Wave::Start() {
    const float v = Random::Range(speedRange.x, speedRange.y);
    const float s = static_cast<float>(UsefulFeatures::GetSign());
    const Vec3 p = Owner()->LocalPosition();
    Owner()->SetLocalPosition({p.x, p.y + s * yto * 0.5f, p.z});
    // Speed sets the pace instead of the zero duration: a 6 unit swing at speed 3 takes two
    // seconds each way.
    Tween::MoveLocal(Owner(), p, 0.0f).SetSpeed(v).SetEase(Ease::EaseInOutSine).SetLoopPingPong();
}
