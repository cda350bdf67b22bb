#include "platform/tween/Tween.h"

#include "platform/tween/TweenSystem.h"

namespace engine {

Tween::Tween(Kind kind, GameObject* owner, float time, Id id)
    : owner_(owner), time_(time), kind_(kind), curve_(static_cast<std::uint8_t>(kDefaultEase)), id_(id) {}

Tween& Tween::Move(GameObject* object, const Vec3& to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Move, object, time);
    t.to_ = to;
    return t;
}

Tween& Tween::MoveLocal(GameObject* object, const Vec3& to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::MoveLocal, object, time);
    t.to_ = to;
    return t;
}

Tween& Tween::Scale(GameObject* object, const Vec3& to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Scale, object, time);
    t.to_ = to;
    return t;
}

Tween& Tween::RotateZ(GameObject* object, float toDegrees, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Rotate, object, time);
    t.to_ = object ? Vec3{object->LocalEulerAngles().x, object->LocalEulerAngles().y, toDegrees} : Vec3{0, 0, toDegrees};
    return t;
}

Tween& Tween::Rotate(GameObject* object, const Vec3& toEuler, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Rotate, object, time);
    t.to_ = toEuler;
    return t;
}

Tween& Tween::Value(GameObject* object, float from, float to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Value, object, time);
    t.fromValue_ = from;
    t.toValue_ = to;
    t.hasFrom_ = true;
    return t;
}

Tween& Tween::Value(GameObject* object, const Vec3& from, const Vec3& to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::ValueVec3, object, time);
    t.from_ = from;
    t.to_ = to;
    t.hasFrom_ = true;
    return t;
}

Tween& Tween::Color(GameObject* object, const Rgba& to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Color, object, time);
    t.toColor_ = to;
    return t;
}

Tween& Tween::Volume(GameObject* object, float to, float time) {
    Tween& t = TweenSystem::Get().Add(Kind::Volume, object, time);
    t.toValue_ = to;
    return t;
}

void Tween::Stop(GameObject* object) {
    if (!object) return;
    TweenSystem::Get().ForEachOf(object, [](Tween& t) { t.dead_ = true; });
}

void Tween::Stop(Id id) {
    if (Tween* t = TweenSystem::Get().Find(id)) t->dead_ = true;
}

void Tween::Pause(GameObject* object) {
    if (!object) return;
    TweenSystem::Get().ForEachOf(object, [](Tween& t) { t.paused_ = true; });
}

void Tween::Resume(GameObject* object) {
    if (!object) return;
    TweenSystem::Get().ForEachOf(object, [](Tween& t) { t.paused_ = false; });
}

bool Tween::IsTweening(GameObject* object) {
    bool any = false;
    if (object) TweenSystem::Get().ForEachOf(object, [&](Tween&) { any = true; });
    return any;
}

bool Tween::IsRunning(Id id) { return TweenSystem::Get().Find(id) != nullptr; }

}  // namespace engine
