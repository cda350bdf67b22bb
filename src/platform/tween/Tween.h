#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Ref.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/FloatCallback.h"

namespace engine {

class TweenSystem;

// One running tween. Tweens belong to a scene object: they die with it, and a
// tween whose object was destroyed never calls back. Create them with the
// static operations and configure them right away through the returned
// reference (it stays valid until the tween ends; keep the Id for later).
// The tween system keeps each tween's configuration in a slot that never moves and what an
// update reads in a packed array of its own (see TweenSystem.h); a finished tween's room serves
// the next one, so a tween restarted from its own completion allocates nothing for itself.
//
// A callback that reaches into a component names that component first: it is skipped once
// the component is gone, even when the tween's object lives on (a component removed on its
// own, a tween on another object). Only a callback that captures no component, or holds it
// through a Ref, may go without.
//
//     Tween::Move(obj, target, 1.0f).SetEase(Ease::EaseOutBack).SetDelay(0.5f).OnComplete(this, [this] { ... });
class Tween {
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
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
    // Units per second (degrees per second for rotations); the time becomes distance / speed.
    Tween& SetSpeed(float speed) { speed_ = speed; return *this; }
    // Runs there and back `cycles` times (-1: for ever); the ease applies to each leg.
    Tween& SetLoopPingPong(int cycles = -1);
    // Runs in real time, unaffected by the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetFrom(float from);
    Tween& SetFrom(const Vec3& from);
    // The callbacks, each tied to the component `guard` (see above); a later call replaces the
    // earlier callback of its kind. A lambda is wrapped as it is, so one that captures little
    // (`this` and a word or so) is held without a heap block.
    template <class F>
        requires std::invocable<F&>
    Tween& OnStart(Component* guard, F f) { return OnStart(std::function<void()>(Guarded(guard, std::move(f)))); }
    template <class F>
        requires std::invocable<F&, float>
    Tween& OnUpdate(Component* guard, F f) { return OnUpdate(FloatCallback(Guarded(guard, std::move(f)))); }
    template <class F>
        requires std::invocable<F&, const Vec3&>
    Tween& OnUpdateVec3(Component* guard, F f) {
        return OnUpdateVec3(std::function<void(const Vec3&)>(Guarded(guard, std::move(f))));
    }
    template <class F>
        requires std::invocable<F&>
    Tween& OnComplete(Component* guard, F f) { return OnComplete(std::function<void()>(Guarded(guard, std::move(f)))); }
    // A callback slot already made (possibly empty: then the callback is cleared).
    Tween& OnStart(Component* guard, std::function<void()> f) { return OnStart(Guarded(guard, std::move(f))); }
    // Value tweens pass their value; the others pass the eased progress 0..1.
    Tween& OnUpdate(Component* guard, std::function<void(float)> f) { return OnUpdate(FloatCallback(Guarded(guard, std::move(f)))); }
    Tween& OnUpdateVec3(Component* guard, std::function<void(const Vec3&)> f) {
        return OnUpdateVec3(Guarded(guard, std::move(f)));
    }
    Tween& OnComplete(Component* guard, std::function<void()> f) { return OnComplete(Guarded(guard, std::move(f))); }
    // The same without a guard: for callbacks that capture no component.
    Tween& OnStart(std::function<void()> f) { onStart_ = std::move(f); return *this; }
    Tween& OnUpdate(FloatCallback f);
    template <class F>
        requires std::invocable<F&, float>
    Tween& OnUpdate(F f) { return OnUpdate(FloatCallback(std::move(f))); }
    Tween& OnUpdateVec3(std::function<void(const Vec3&)> f);
    Tween& OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }

    Id GetId() const { return id_; }
    Kind GetKind() const { return kind_; }
    GameObject* Owner() const { return owner_.Get(); }
    float Duration() const;
    bool Paused() const;

private:
    friend class TweenSystem;

    Tween(TweenSystem& system, Kind kind, GameObject* owner, Id id)
        : system_(&system), id_(id), owner_(owner), kind_(kind) {}
    std::uint32_t Slot() const { return static_cast<std::uint32_t>(id_ & 0xffffffffu); }

    // What a frame's update reads sits in the system's packed array (the time, the ease, the end
    // points, a value tween's callback); here is what the start, a leg's end and the completion
    // read, and what configures them.
    TweenSystem* system_;
    Id id_;
    Ref<GameObject> owner_;
    Kind kind_;
    bool hasFrom_ = false;
    float delay_ = 0.0f;
    float speed_ = 0.0f;
    int cycles_ = 0;
    int legsDone_ = 0;
    std::function<void()> onStart_;
    FloatCallback onUpdate_;  // the eased progress, for every kind but Value
    std::function<void(const Vec3&)> onUpdateVec3_;
    std::function<void()> onComplete_;
};

}  // namespace engine
