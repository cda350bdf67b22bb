#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/core/ColorTarget.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/VolumeTarget.h"

namespace engine {
namespace {
// Frame times summed in floats fall a hair short of round numbers (60 x 1/60 < 1);
// a tween within this much of its end has ended.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

// A tween's own step is defined here, beside the pass that runs it, so the compiler can fold it
// into the loop over thousands of tweens.
void Tween::Begin(GameObject* o) {
    started_ = true;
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

void Tween::Apply(GameObject* o, float eased) {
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
    if (onUpdate_ && !o->IsDestroyed()) onUpdate_(eased);
}

bool Tween::Start(GameObject* o, float& dt) {
    dt = std::max(0.0f, dt - delay_);  // the part of the frame after the delay counts
    delay_ = 0.0f;
    Begin(o);
    if (onStart_) {
        onStart_();
        if (dead_ || o->IsDestroyed()) return false;
    }
    return true;
}

bool Tween::Advance(float gameDelta, float realDelta) {
    if (dead_) return false;
    // The owner is looked up once a frame. A callback that destroys it marks it destroyed at once,
    // and its memory stays until the end of the frame (after every tween has run), so the same
    // pointer tells whether it still lives.
    GameObject* o = owner_.Get();
    if (!o) return false;
    if (paused_) return true;
    float dt = realTime_ ? realDelta : gameDelta;
    if (!started_) {
        if (delay_ > dt + kTimeEpsilon) {
            delay_ -= dt;
            return true;
        }
        if (!Start(o, dt)) return false;
    }
    elapsed_ += dt;
    // Runs at most a few legs per frame: a zero-time ping-pong would otherwise spin.
    for (int guard = 0; guard < 4; ++guard) {
        const float ratio = time_ > kTimeEpsilon && elapsed_ < time_ - kTimeEpsilon ? elapsed_ / time_ : 1.0f;
        const float eased = kEaseCurves[curve_](forward_ ? ratio : 1.0f - ratio);
        Apply(o, eased);
        if (dead_ || o->IsDestroyed()) return false;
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


TweenSystem& TweenSystem::Get() { return Engine::Current().System<TweenSystem>(); }

TweenSystem::~TweenSystem() {
    for (std::uint32_t slot = 0; slot < slotIds_.size(); ++slot) {
        if (slotIds_[slot] != 0) At(slot).~Tween();
    }
}

Tween& TweenSystem::Add(Tween::Kind kind, GameObject* owner, float time) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slotIds_.size());
        if ((slot & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
        slotIds_.push_back(0);
    }
    if (++serial_ == 0) serial_ = 1;  // 0 would make id 0 possible, which reads as "no tween"
    const Tween::Id id = (static_cast<Tween::Id>(serial_) << 32) | slot;
    Tween* t = new (&At(slot)) Tween(kind, owner, time, id);
    slotIds_[slot] = id;
    ++made_;
    if (!owner) t->dead_ = true;  // nothing to tween; configuring it stays harmless
    (updating_ ? added_ : order_).push_back(slot);
    return *t;
}

void TweenSystem::Free(std::uint32_t slot) {
    At(slot).~Tween();  // its callbacks and what they captured go now
    slotIds_[slot] = 0;
    free_.push_back(slot);
}

Tween* TweenSystem::Find(Tween::Id id) {
    const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (id == 0 || slot >= slotIds_.size() || slotIds_[slot] != id) return nullptr;
    Tween& t = At(slot);
    return !t.dead_ && t.OwnerAlive() ? &t : nullptr;
}

std::size_t TweenSystem::LiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&order_, &added_}) {
        for (const std::uint32_t slot : *list) {
            const Tween& t = At(slot);
            n += (!t.dead_ && t.OwnerAlive()) ? 1 : 0;
        }
    }
    return n;
}

void TweenSystem::AfterUpdate() {
    const float gameDelta = Time::DeltaTime();
    const float realDelta = Time::UnscaledDeltaTime();
    // 1. Every tween made before the pass, in the order made; the ones still running are listed
    //    for the next frame as they go, so no second walk over the tweens is needed. A callback may
    //    make tweens (they wait in added_, in free slots or a new chunk: nothing here moves), stop
    //    any tween (one already passed ends next frame) or destroy any object; order_ itself does
    //    not change during the pass, and no slot is freed before its end.
    updating_ = true;
    running_.clear();
    ending_.clear();
    for (const std::uint32_t slot : order_) {
        Tween& t = At(slot);
        if (t.Advance(gameDelta, realDelta)) {
            running_.push_back(slot);
        } else {
            t.dead_ = true;
            ending_.push_back(slot);
        }
    }
    updating_ = false;
    // 2. Ended tweens leave their slots; the new ones follow the running ones.
    for (const std::uint32_t slot : ending_) Free(slot);
    ended_ += ending_.size();
    order_.swap(running_);
    order_.insert(order_.end(), added_.begin(), added_.end());
    added_.clear();
}

}  // namespace engine
