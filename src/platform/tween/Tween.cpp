/*
 * Creates tweens, configures them and stops or pauses them, all by writing into TweenSystem's
 * store. A starting operation has Add build the tween in its slot and its state in the packed
 * array, then fills in the end point; the setters reach that same state through system_. Nothing
 * is animated here: the system's next pass reads these fields, so stopping and pausing only set
 * flags for it.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenSystem.h"

namespace engine {

Tween& Tween::Move(GameObject* object, const Vec3& to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Move, object, time);
    // The state is looked up after Add, since Add may grow the array it lives in; only the Tween
    // itself keeps its address.
    system.StateOf(t).vec.to = to;
    return t;
}

Tween& Tween::MoveLocal(GameObject* object, const Vec3& to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::MoveLocal, object, time);
    system.StateOf(t).vec.to = to;
    return t;
}

Tween& Tween::Scale(GameObject* object, const Vec3& to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Scale, object, time);
    system.StateOf(t).vec.to = to;
    return t;
}

Tween& Tween::RotateZ(GameObject* object, float toDegrees, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Rotate, object, time);
    // x and y are taken from the object now, while the start is read once the delay has passed, so
    // a tilt made during the delay is turned back to these values.
    system.StateOf(t).vec.to =
        object ? Vec3{object->LocalEulerAngles().x, object->LocalEulerAngles().y, toDegrees} : Vec3{0, 0, toDegrees};
    return t;
}

Tween& Tween::Rotate(GameObject* object, const Vec3& toEuler, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Rotate, object, time);
    system.StateOf(t).vec.to = toEuler;
    return t;
}

Tween& Tween::Value(GameObject* object, float from, float to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Value, object, time);
    auto& value = system.StateOf(t).value;
    value.from = from;
    value.to = to;
    t.hasFrom_ = true;
    return t;
}

Tween& Tween::Value(GameObject* object, const Vec3& from, const Vec3& to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::ValueVec3, object, time);
    auto& vec = system.StateOf(t).vec;
    vec.from = from;
    vec.to = to;
    t.hasFrom_ = true;
    return t;
}

// A missing ColorTarget does not end the tween: no colour is set, but it runs its time and
// completes.
Tween& Tween::Color(GameObject* object, const Rgba& to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Color, object, time);
    system.StateOf(t).color.to = to;
    return t;
}

Tween& Tween::Volume(GameObject* object, float to, float time) {
    TweenSystem& system = TweenSystem::Get();
    Tween& t = system.Add(Kind::Volume, object, time);
    system.StateOf(t).value.to = to;
    return t;
}

Tween& Tween::SetEase(Ease ease) {
    const int i = static_cast<int>(ease);
    // The pass indexes kEaseCurves with this unchecked, so a value out of range becomes 0, Linear.
    system_->StateOf(*this).curve = static_cast<std::uint8_t>(i >= 0 && i < kEaseCount ? i : 0);
    return *this;
}

// A cycle is two legs: 3 cycles end after 6 legs, 0 counts as 1, and a negative count never ends.
Tween& Tween::SetLoopPingPong(int cycles) {
    system_->StateOf(*this).flags |= TweenSystem::kPingPong;
    cycles_ = cycles;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    std::uint16_t& flags = system_->StateOf(*this).flags;
    flags = ignore ? (flags | TweenSystem::kRealTime) : (flags & ~TweenSystem::kRealTime);
    return *this;
}

// A start value of the other shape than the tween's is not used, but it still stops the start
// being read from the object.
Tween& Tween::SetFrom(float from) {
    TweenSystem::State& s = system_->StateOf(*this);
    if (TweenSystem::State::HoldsValue(kind_)) s.value.from = from;
    hasFrom_ = true;
    return *this;
}

Tween& Tween::SetFrom(const Vec3& from) {
    TweenSystem::State& s = system_->StateOf(*this);
    // Only the part matching the kind was constructed in the state, so the others must not be
    // written.
    if (!TweenSystem::State::HoldsValue(kind_) && kind_ != Kind::Color) s.vec.from = from;
    hasFrom_ = true;
    return *this;
}

// A value tween keeps its callback with its running state; the others pass the eased progress
// to the one kept here, flagged in the state so that an update without one reads nothing more.
Tween& Tween::OnUpdate(FloatCallback f) {
    TweenSystem::State& s = system_->StateOf(*this);
    if (kind_ == Kind::Value) {
        s.value.update = std::move(f);
        return *this;
    }
    onUpdate_ = std::move(f);
    // For ValueVec3 the flag stands for onUpdateVec3_, which Apply then calls without looking;
    // setting it here could call an empty function.
    if (kind_ != Kind::ValueVec3) {
        s.flags = onUpdate_ ? (s.flags | TweenSystem::kHasUpdate) : (s.flags & ~TweenSystem::kHasUpdate);
    }
    return *this;
}

Tween& Tween::OnUpdateVec3(std::function<void(const Vec3&)> f) {
    onUpdateVec3_ = std::move(f);
    if (kind_ == Kind::ValueVec3) {
        std::uint16_t& flags = system_->StateOf(*this).flags;
        flags = onUpdateVec3_ ? (flags | TweenSystem::kHasUpdate) : (flags & ~TweenSystem::kHasUpdate);
    }
    return *this;
}

// The length of one leg. With a speed set it changes at the start: a distance of 10 at speed 4
// gives 2.5.
float Tween::Duration() const { return system_->StateOf(*this).time; }

bool Tween::Paused() const { return (system_->StateOf(*this).flags & TweenSystem::kPaused) != 0; }

void Tween::Stop(GameObject* object) {
    if (!object) return;
    // Only marked, because a callback may call this in mid pass; the slot and its callbacks are
    // freed at the end of a pass.
    TweenSystem::Get().ForEachStateOf(object, [](TweenSystem::State& s) { s.flags |= TweenSystem::kDead; });
}

void Tween::Stop(Id id) {
    TweenSystem& system = TweenSystem::Get();
    // Find compares the whole id, serial included, so an old id never stops a newer tween in the
    // same slot.
    if (Tween* t = system.Find(id)) system.StateOf(*t).flags |= TweenSystem::kDead;
}

// The delay stands still as well, and tweens made afterwards are not paused.
void Tween::Pause(GameObject* object) {
    if (!object) return;
    TweenSystem::Get().ForEachStateOf(object, [](TweenSystem::State& s) { s.flags |= TweenSystem::kPaused; });
}

void Tween::Resume(GameObject* object) {
    if (!object) return;
    TweenSystem::Get().ForEachStateOf(object, [](TweenSystem::State& s) { s.flags &= ~TweenSystem::kPaused; });
}

bool Tween::IsTweening(GameObject* object) {
    bool any = false;
    if (object) TweenSystem::Get().ForEachStateOf(object, [&](TweenSystem::State&) { any = true; });
    return any;
}

bool Tween::IsRunning(Id id) { return TweenSystem::Get().Find(id) != nullptr; }

}  // namespace engine
