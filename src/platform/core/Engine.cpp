#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/BackgroundWorker.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine()
    : worker_(std::make_unique<BackgroundWorker>()), scenes_(*this), active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    if (gCurrent) Log::Error("A second engine was created while one is running");
    gCurrent = this;
    Time::Reset();
}

Engine::~Engine() {
    // Jobs only fill buffers their submitters share, but none should outlive the engine's run.
    worker_->Shutdown();
    DestroyAll(*active_);
    DestroyAll(*persistent_);
    PurgeDestroyed();
    // Systems may hold handles only; they go after the objects so nothing calls into them.
    systems_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() { return *gCurrent; }
bool Engine::HasCurrent() { return gCurrent != nullptr; }

Scene& Engine::ObjectHome() { return building_ ? *building_ : *active_; }

void Engine::OnComponentAdded(Component* component) { components_.push_back(component); }

void Engine::QueueStart(Component* component) { startQueue_.push_back(component); }
void Engine::TrackTimers(Component* component) { timerOwners_.push_back(component); }
void Engine::TrackRoutines(Component* component) { routineOwners_.push_back(component); }

void Engine::QueueDestroy(GameObject* object) {
    destroyQueue_.push_back(object);
    anyDestroyed_ = true;
}

void Engine::QueueDestroy(Component* component) {
    componentDestroyQueue_.push_back(component);
    anyDestroyed_ = true;
}

void Engine::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    RunStarts();
    RunUpdates(false);
    RunDelayedCalls();
    RunRoutines();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
    RunUpdates(true);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();

    scenes_.AdvanceLoads(unscaledDelta);
    PurgeDestroyed();
    std::string next;
    if (scenes_.TakePendingSwitch(next)) {
        scenes_.Activate(next);
        StartNewScene();
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
}

void Engine::StartNewScene() {
    // A new scene is drawn at the end of the frame that built it. Its components start now, so
    // that first picture already has what their Start does (the real images in place of the
    // placeholders, each object where it belongs); what a Start adds starts in the next pass,
    // as a corner pin on a button made in a Start. A few passes reach everything a scene makes;
    // what is still queued after them starts with the next frame, as always.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses && !startQueue_.empty(); ++pass) RunStarts();
}

void Engine::RunStarts() {
    // Components enabled during a Start wait for the next frame.
    std::vector<Component*>& queue = starting_;
    queue.clear();
    queue.swap(startQueue_);
    for (Component* c : queue) {
        c->startQueued_ = false;
        if (c->IsDestroyed() || c->started_) continue;
        if (!c->enabledState_) continue;  // queued again when it is enabled
        c->started_ = true;
        ++started_;
        c->Start();
    }
    queue.clear();
}

void Engine::RunUpdates(bool late) {
    // Components added during the pass first update next frame; none is freed before the
    // end of the frame, so the pointers stay valid.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ || !c->enabledState_ || c->IsDestroyed()) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
    }
}

void Engine::RunDelayedCalls() {
    const std::uint64_t limit = NextSequence();
    const double gameTime = Time::TimeSinceStartPrecise();
    const double realTime = Time::RealTimePrecise();
    const std::size_t count = timerOwners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = timerOwners_[i];
        if (c->IsDestroyed() || c->delayedCalls_.empty()) continue;
        c->RunDueCalls(limit, gameTime, realTime);
    }
    // Forget owners with nothing pending.
    std::erase_if(timerOwners_, [](Component* c) {
        if (!c->IsDestroyed() && !c->delayedCalls_.empty()) return false;
        c->inTimerList_ = false;
        return true;
    });
}

void Engine::RunRoutines() {
    const long long frame = Time::FrameCount();
    const double gameTime = Time::TimeSinceStartPrecise();
    const double realTime = Time::RealTimePrecise();
    const std::size_t count = routineOwners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = routineOwners_[i];
        if (c->IsDestroyed()) continue;
        c->ResumeRoutines(frame, gameTime, realTime);
    }
    std::erase_if(routineOwners_, [](Component* c) {
        if (c->IsDestroyed()) return true;
        c->SweepRoutines();
        if (!c->routines_.empty()) return false;
        c->inRoutineList_ = false;
        return true;
    });
}

void Engine::PurgeDestroyed() {
    // OnDisable / OnDestroy may destroy more objects: repeat until nothing is left.
    while (anyDestroyed_) {
        anyDestroyed_ = false;
        std::vector<GameObject*>& objects = purgingObjects_;
        objects.clear();
        objects.swap(destroyQueue_);
        std::vector<Component*>& components = purgingComponents_;
        components.clear();
        components.swap(componentDestroyQueue_);
        std::sort(objects.begin(), objects.end());
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());

        // 1. Callbacks, while every object is still in place.
        for (GameObject* o : objects) o->TearDown();
        for (Component* c : components) c->TearDown();
        // 2. Drop every pointer the engine keeps to a dying component.
        auto dying = [](Component* c) { return c->IsDestroyed(); };
        std::erase_if(components_, dying);
        std::erase_if(startQueue_, dying);
        std::erase_if(timerOwners_, dying);
        std::erase_if(routineOwners_, dying);
        // 3. Free. Objects under a destroyed ancestor go with that ancestor; decide before freeing.
        std::vector<GameObject*>& tops = purgingTops_;
        tops.clear();
        for (GameObject* o : objects) {
            if (!o->HasDestroyedAncestor()) tops.push_back(o);
        }
        // Several components of one object may go at once: collect their owners before any is freed.
        std::vector<GameObject*>& owners = purgingOwners_;
        owners.clear();
        for (Component* c : components) {
            GameObject* owner = c->owner_;
            if (owner && !owner->IsDestroyed()) owners.push_back(owner);
        }
        std::sort(owners.begin(), owners.end());
        owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
        for (GameObject* owner : owners) owner->RemoveDestroyedComponents();
        for (GameObject* o : tops) o->DetachFromOwner().reset();
    }
    // Nothing freed stays listed: the lists hold pointers only until the next purge clears them.
    purgingObjects_.clear();
    purgingComponents_.clear();
    purgingTops_.clear();
    purgingOwners_.clear();
}

void Engine::DestroyAll(Scene& scene) {
    for (const auto& root : scene.RootObjects()) GameObject::Destroy(root.get());
}

void Engine::SwitchScene(const std::string& name, const SceneManager::Builder& builder) {
    // 1. Everything of the old scene goes, with its callbacks.
    DestroyAll(*active_);
    PurgeDestroyed();
    // 2. The new scene is built; objects its builder creates become its roots.
    active_ = std::make_unique<Scene>(name);
    building_ = active_.get();
    if (builder) builder();
    building_ = nullptr;
    Log::Info("Scene loaded: " + name);
}

}  // namespace engine
