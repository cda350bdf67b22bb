#include "platform/core/Component.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabledSelf_ == enabled) return;
    enabledSelf_ = enabled;
    RefreshEnabledState();
}

void Component::RefreshEnabledState() {
    if (IsDestroyed() || !owner_) return;
    const bool ownerActive = owner_->ActiveInHierarchy();
    if (ownerActive && !awoken_) {
        awoken_ = true;
        Awake();
        if (IsDestroyed()) return;
    }
    const bool target = ownerActive && enabledSelf_ && owner_->ActiveInHierarchy();
    if (target == enabledState_) return;
    enabledState_ = target;
    if (target) {
        OnEnable();
        if (!started_ && !startQueued_ && !IsDestroyed()) {
            startQueued_ = true;
            Engine::Current().QueueStart(this);
        }
    } else {
        OnDisable();
    }
}

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// The names of delayed calls, one copy each for the whole run: they are the program's constants
// ("MoveAway", "SetEmotionHappyWithoutJump"), a small set, so a call scheduled again and again
// never builds its name again. Main thread only, as delayed calls are. Never destroyed, so a
// component torn down at exit still finds its names.
const std::string* InternedName(std::string_view name) {
    static auto* names = new std::unordered_set<std::string, NameHash, std::equal_to<>>();
    auto it = names->find(name);
    if (it == names->end()) it = names->emplace(name).first;
    return &*it;
}

}  // namespace

void Component::Invoke(std::string_view name, float delay, std::function<void()> call, Clock clock) {
    if (IsDestroyed() || !call) return;
    const double now = clock == Clock::Game ? Time::TimeSinceStartPrecise() : Time::RealTimePrecise();
    Engine& engine = Engine::Current();
    delayedCalls_.push_back({InternedName(name), now + std::max(0.0f, delay), clock, engine.NextSequence(), std::move(call)});
    if (!inTimerList_) {
        inTimerList_ = true;
        engine.TrackTimers(this);
    }
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& c) { return *c.name == name; });
}

void Component::CancelInvoke() { delayedCalls_.clear(); }

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& c) { return *c.name == name; });
}

bool Component::IsInvoking() const { return !delayedCalls_.empty(); }

bool Component::RunDueCalls(std::uint64_t sequenceLimit, double gameTime, double realTime) {
    // Runs one due call at a time, earliest first, re-scanning after each: a call may
    // cancel others, schedule new ones (which wait for the next frame) or destroy us.
    while (!IsDestroyed()) {
        auto best = delayedCalls_.end();
        for (auto it = delayedCalls_.begin(); it != delayedCalls_.end(); ++it) {
            if (it->sequence >= sequenceLimit) continue;
            const double now = it->clock == Clock::Game ? gameTime : realTime;
            if (it->due > now) continue;
            if (best == delayedCalls_.end() || it->due < best->due) best = it;
        }
        if (best == delayedCalls_.end()) return true;
        std::function<void()> call = std::move(best->call);
        delayedCalls_.erase(best);
        Engine::Current().NoteStarted();
        call();
    }
    return false;
}

Component::RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    if (IsDestroyed() || !owner_ || !owner_->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on an inactive or destroyed object");
        return 0;
    }
    Engine& engine = Engine::Current();
    engine.NoteStarted();
    const RoutineId id = engine.NextSequence();
    routines_.push_back({std::move(routine), id, false});
    if (!inRoutineList_) {
        inRoutineList_ = true;
        engine.TrackRoutines(this);
    }
    // The first part runs now. Resume through a copy of the handle: the routine may start
    // others, which can move the slots.
    Routine::Resume(routines_.back().routine.Raw());
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (RoutineSlot& slot : routines_) {
        if (slot.id == id) slot.stopped = true;
    }
}

void Component::StopAllRoutines() {
    for (RoutineSlot& slot : routines_) slot.stopped = true;
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineSlot& s) { return s.id == id && !s.stopped && !s.routine.Done(); });
}

void Component::ResumeRoutines(long long frame, double gameTime, double realTime) {
    // Index loop over the routines that existed when the pass began: ones started during
    // the pass wait for the next frame, and slots may move when the vector grows.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (IsDestroyed()) return;
        if (routines_[i].stopped || !routines_[i].routine.Ready(frame, gameTime, realTime)) continue;
        Routine::Resume(routines_[i].routine.Raw());
    }
}

void Component::TearDown() {
    if (tornDown_) return;
    tornDown_ = true;
    if (enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
}

void Component::SweepRoutines() {
    std::erase_if(routines_, [](const RoutineSlot& s) { return s.stopped || s.routine.Done(); });
}

}  // namespace engine
