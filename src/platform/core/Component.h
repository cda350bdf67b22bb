#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class Engine;
class GameObject;

// Behaviour attached to a scene object. Lifecycle, all called by the engine:
//   Awake     once, when the component first exists on an object active in the hierarchy;
//   OnEnable  whenever it becomes enabled and its object active in the hierarchy;
//   Start     once, at the start of the first frame after it was enabled, before its first Update;
//   Update, LateUpdate  every frame while enabled and active;
//   OnDisable whenever it stops being enabled and active (also before OnDestroy);
//   OnDestroy once, at the end of the frame in which it or its object was destroyed.
//
// Delayed calls and routines belong to the component and die with it: a call
// scheduled on a destroyed component never runs.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The object this component is attached to. Valid for the component's whole life.
    GameObject* Owner() const { return owner_; }

    bool Enabled() const { return enabledSelf_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabledState_; }

    // --- Delayed calls by name ---
    enum class Clock { Game, Real };
    // Calls `call` after `delay` seconds of game time (or real time). Scheduling a name that is
    // already pending adds a second call: both stay pending until they run or are cancelled.
    // Names are the program's own constants: each is kept once for the run, so scheduling by a
    // name seen before allocates nothing for it.
    void Invoke(std::string_view name, float delay, std::function<void()> call, Clock clock = Clock::Game);
    // Cancels every pending call with that name; a call that is running now is not affected.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // --- Routines ---
    using RoutineId = std::uint64_t;
    // Runs the routine up to its first wait, then once per frame when its wait has come.
    // Returns 0 (and runs nothing) when the component is not active and enabled.
    RoutineId StartRoutine(Routine routine);
    // Stops a routine; one stopping itself finishes its current step first and never resumes.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    struct DelayedCall {
        const std::string* name = nullptr;  // the run's one copy of the name (never freed)
        double due = 0.0;
        Clock clock = Clock::Game;
        std::uint64_t sequence = 0;
        std::function<void()> call;
    };
    struct RoutineSlot {
        Routine routine;
        RoutineId id = 0;
        bool stopped = false;
    };

    // Brings the enabled state in line with the flags, calling Awake / OnEnable / OnDisable.
    void RefreshEnabledState();
    // Runs the due delayed calls scheduled before `sequenceLimit`; returns false if the component died.
    bool RunDueCalls(std::uint64_t sequenceLimit, double gameTime, double realTime);
    void ResumeRoutines(long long frame, double gameTime, double realTime);
    void SweepRoutines();
    // OnDisable (when enabled) and OnDestroy (when awoken), once, as the component goes.
    void TearDown();

    GameObject* owner_ = nullptr;
    bool enabledSelf_ = true;
    bool enabledState_ = false;  // OnEnable has run without a matching OnDisable
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inTimerList_ = false;
    bool inRoutineList_ = false;
    bool tornDown_ = false;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<RoutineSlot> routines_;
};

}  // namespace engine
