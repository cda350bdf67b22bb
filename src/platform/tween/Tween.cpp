#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ColorTarget.h"
#include "platform/core/VolumeTarget.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {
// Frame times summed in floats fall a hair short of round numbers (60 x 1/60 < 1);
// a tween within this much of its end has ended.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

Tween::Tween(Kind kind, GameObject* owner, float time, Id id) : kind_(kind), owner_(owner), id_(id), time_(time) {}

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

void Tween::Begin() {
    started_ = true;
    GameObject* o = owner_.Get();
    switch (kind_) {
        case Kind::Move:
            if (!hasFrom_) from_ = o->Position();
            break;
        case Kind::MoveLocal:
            if (!hasFrom_) from_ = o->LocalPosition();
            break;
        case Kind::Scale:
            if (!hasFrom_) from_ = o->LocalScale();
            break;
        case Kind::Rotate:
            if (!hasFrom_) from_ = o->LocalEulerAngles();
            break;
        case Kind::Color:
            if (auto* target = o->GetComponent<ColorTarget>()) fromColor_ = target->TweenColor();
            break;
        case Kind::Volume:
            if (!hasFrom_) {
                if (auto* target = o->GetComponent<VolumeTarget>()) fromValue_ = target->TweenVolume();
            }
            break;
        case Kind::Value:
        case Kind::ValueVec3:
            break;
    }
    if (speed_ > 0.0f) time_ = Distance() / speed_;
}

float Tween::Distance() const {
    switch (kind_) {
        case Kind::Value:
        case Kind::Volume: return std::fabs(toValue_ - fromValue_);
        case Kind::Color: {
            const float dr = toColor_.r - fromColor_.r, dg = toColor_.g - fromColor_.g;
            const float db = toColor_.b - fromColor_.b, da = toColor_.a - fromColor_.a;
            return std::sqrt(dr * dr + dg * dg + db * db + da * da);
        }
        default: return Vec3::Distance(from_, to_);
    }
}

void Tween::Apply(float eased) {
    GameObject* o = owner_.Get();
    switch (kind_) {
        case Kind::Move: o->SetPosition(Vec3::Lerp(from_, to_, eased)); break;
        case Kind::MoveLocal: o->SetLocalPosition(Vec3::Lerp(from_, to_, eased)); break;
        case Kind::Scale: o->SetLocalScale(Vec3::Lerp(from_, to_, eased)); break;
        case Kind::Rotate: o->SetLocalEulerAngles(Vec3::Lerp(from_, to_, eased)); break;
        case Kind::Value:
            if (onUpdate_) onUpdate_(fromValue_ + (toValue_ - fromValue_) * eased);
            return;
        case Kind::ValueVec3:
            if (onUpdateVec3_) onUpdateVec3_(Vec3::Lerp(from_, to_, eased));
            return;
        case Kind::Color:
            if (auto* target = o->GetComponent<ColorTarget>()) target->SetTweenColor(Rgba::Lerp(fromColor_, toColor_, eased));
            break;
        case Kind::Volume:
            if (auto* target = o->GetComponent<VolumeTarget>()) target->SetTweenVolume(fromValue_ + (toValue_ - fromValue_) * eased);
            break;
    }
    if (onUpdate_ && OwnerAlive()) onUpdate_(eased);
}

bool Tween::Advance(float gameDelta, float realDelta) {
    if (dead_) return false;
    if (!OwnerAlive()) return false;
    if (paused_) return true;
    float dt = realTime_ ? realDelta : gameDelta;
    if (!started_) {
        if (delay_ > dt + kTimeEpsilon) {
            delay_ -= dt;
            return true;
        }
        dt = std::max(0.0f, dt - delay_);  // the part of the frame after the delay counts
        delay_ = 0.0f;
        Begin();
        if (onStart_) {
            onStart_();
            if (dead_ || !OwnerAlive()) return false;
        }
    }
    elapsed_ += dt;
    // Runs at most a few legs per frame: a zero-time ping-pong would otherwise spin.
    for (int guard = 0; guard < 4; ++guard) {
        const float ratio = time_ > kTimeEpsilon && elapsed_ < time_ - kTimeEpsilon ? elapsed_ / time_ : 1.0f;
        const float eased = EaseValue(ease_, forward_ ? ratio : 1.0f - ratio);
        Apply(eased);
        if (dead_ || !OwnerAlive()) return false;
        if (ratio < 1.0f) return true;
        if (pingPong_) {
            ++legsDone_;
            const bool finished = cycles_ >= 0 && legsDone_ >= 2 * std::max(cycles_, 1);
            if (!finished) {
                forward_ = !forward_;
                elapsed_ = time_ > 0.0f ? elapsed_ - time_ : 0.0f;
                if (time_ <= 0.0f) return true;
                continue;
            }
        }
        dead_ = true;
        if (onComplete_) onComplete_();
        return false;
    }
    return true;
}

}  // namespace engine
