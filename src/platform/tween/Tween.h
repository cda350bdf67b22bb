#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Ref.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec3.h"
#include "platform/tween/Ease.h"

namespace engine {

// One running tween. Tweens belong to a scene object: they die with it, and a
// tween whose object was destroyed never calls back. Create them with the
// static operations and configure them right away through the returned
// reference (it stays valid until the tween ends; keep the Id for later).
// The tween system holds every tween by value in slots that never move, and a
// finished tween's slot serves the next one, so a tween restarted from its own
// completion allocates nothing for itself.
//
// A callback that reaches into a component names that component first: it is skipped once
// the component is gone, even when the tween's object lives on (a component removed on its
// own, a tween on another object). Only a callback that captures no component, or holds it
// through a Ref, may go without.
//
//     Tween::Move(obj, target, 1.0f).SetEase(Ease::EaseOutBack).SetDelay(0.5f).OnComplete(this, [this] { ... });
class alignas(64) Tween {
public:
    using Id = std::uint64_t;
    enum class Kind : std::uint8_t { Move, MoveLocal, Scale, Rotate, Value, ValueVec3, Color, Volume };

    // --- Starting tweens (the start value is read when the delay has passed) ---
    static Tween& Move(GameObject* object, const Vec3& to, float time);       // world position
    static Tween& MoveLocal(GameObject* object, const Vec3& to, float time);  // local position
    static Tween& Scale(GameObject* object, const Vec3& to, float time);      // local scale
    static Tween& RotateZ(GameObject* object, float toDegrees, float time);   // local z rotation
    static Tween& Rotate(GameObject* object, const Vec3& toEuler, float time); // local Euler angles
    static Tween& Value(GameObject* object, float from, float to, float time);
    static Tween& Value(GameObject* object, const Vec3& from, const Vec3& to, float time);
    // The colour of the object's first ColorTarget component (a sprite, a bone animation).
    static Tween& Color(GameObject* object, const Rgba& to, float time);
    // The volume of the object's first VolumeTarget component (an audio source).
    static Tween& Volume(GameObject* object, float to, float time);

    // --- Controlling an object's tweens ---
    // Ends every tween of the object without calling back.
    static void Stop(GameObject* object);
    static void Stop(Id id);
    static void Pause(GameObject* object);
    static void Resume(GameObject* object);
    static bool IsTweening(GameObject* object);
    static bool IsRunning(Id id);

    // --- Configuration ---
    // The curve is bound here, once: an update calls its entry of kEaseCurves without a switch.
    Tween& SetEase(Ease ease) {
        const int i = static_cast<int>(ease);
        curve_ = static_cast<std::uint8_t>(i >= 0 && i < kEaseCount ? i : 0);
        return *this;
    }
    Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
    // Units per second (degrees per second for rotations); the time becomes distance / speed.
    Tween& SetSpeed(float speed) { speed_ = speed; return *this; }
    // Runs there and back `cycles` times (-1: for ever); the ease applies to each leg.
    Tween& SetLoopPingPong(int cycles = -1) { pingPong_ = true; cycles_ = cycles; return *this; }
    // Runs in real time, unaffected by the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true) { realTime_ = ignore; return *this; }
    Tween& SetFrom(float from) { fromValue_ = from; hasFrom_ = true; return *this; }
    Tween& SetFrom(const Vec3& from) { from_ = from; hasFrom_ = true; return *this; }
    // The callbacks, each tied to the component `guard` (see above); a later call replaces the
    // earlier callback of its kind.
    Tween& OnStart(Component* guard, std::function<void()> f) { return OnStart(Guarded(guard, std::move(f))); }
    // Value tweens pass their value; the others pass the eased progress 0..1.
    Tween& OnUpdate(Component* guard, std::function<void(float)> f) { return OnUpdate(Guarded(guard, std::move(f))); }
    Tween& OnUpdateVec3(Component* guard, std::function<void(const Vec3&)> f) {
        return OnUpdateVec3(Guarded(guard, std::move(f)));
    }
    Tween& OnComplete(Component* guard, std::function<void()> f) { return OnComplete(Guarded(guard, std::move(f))); }
    // The same without a guard: for callbacks that capture no component.
    Tween& OnStart(std::function<void()> f) { onStart_ = std::move(f); return *this; }
    Tween& OnUpdate(std::function<void(float)> f) { onUpdate_ = std::move(f); return *this; }
    Tween& OnUpdateVec3(std::function<void(const Vec3&)> f) { onUpdateVec3_ = std::move(f); return *this; }
    Tween& OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }

    Id GetId() const { return id_; }
    Kind GetKind() const { return kind_; }
    GameObject* Owner() const { return owner_.Get(); }
    float Duration() const { return time_; }
    bool Paused() const { return paused_; }

    Tween(Kind kind, GameObject* owner, float time, Id id);

private:
    friend class TweenSystem;

    // Advances by the frame's time; returns false once the tween is over.
    bool Advance(float gameDelta, float realDelta);
    // The first frame past the delay: reads the start and calls OnStart. False when that ended the tween.
    bool Start(GameObject* o, float& dt);
    void Begin(GameObject* o);
    void Apply(GameObject* o, float eased);
    float Distance() const;
    bool OwnerAlive() const { return owner_.Get() != nullptr; }

    // What a value tween's update reads fills the first 64 bytes (one cache line: the class is
    // aligned to it), a move's points come next; a frame of many tweens walks memory, not code.
    std::function<void(float)> onUpdate_;
    Ref<GameObject> owner_;
    float time_;
    float elapsed_ = 0.0f;
    float fromValue_ = 0.0f;
    float toValue_ = 0.0f;
    Kind kind_;
    std::uint8_t curve_;  // an index into kEaseCurves
    bool dead_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool realTime_ = false;
    bool forward_ = true;
    bool pingPong_ = false;
    Vec3 from_;
    Vec3 to_;

    Id id_;
    float delay_ = 0.0f;
    float speed_ = 0.0f;
    int cycles_ = 0;
    int legsDone_ = 0;
    bool hasFrom_ = false;
    Rgba fromColor_;
    Rgba toColor_;
    std::function<void()> onStart_;
    std::function<void(const Vec3&)> onUpdateVec3_;
    std::function<void()> onComplete_;
};

}  // namespace engine
