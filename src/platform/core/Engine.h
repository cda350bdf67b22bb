#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/SceneManager.h"

namespace engine {

class BackgroundWorker;
class Component;
class GameObject;
class Scene;

// The running game world: scenes, the frame loop and the systems ticked by it.
// One engine exists at a time (the program makes one; each test makes its own).
//
// A frame (`Step`) runs, in order:
//   1. the clocks advance;
//   2. Start of every component enabled since the last frame;
//   3. Update of every started, active component (creation order);
//   4. due delayed calls, then routines whose wait has come;
//   5. systems' AfterUpdate (tweens);
//   6. LateUpdate of every component, then systems' AfterLateUpdate (bone meshes);
//   7. end of frame: background loads advance, destroyed objects are freed, a requested
//      scene replaces the current one, then systems' EndOfFrame.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Step(float unscaledDelta);

    SceneManager& Scenes() { return scenes_; }
    // The threads that decode a loading scene's pictures and sounds; they end first when the
    // engine does.
    BackgroundWorker& Worker() { return *worker_; }
    // Game code asks the program to end: the frame loop stops after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The scene new root objects go to: the one being built, else the active one.
    Scene& ObjectHome();
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }

    // The system of type T, created on first use.
    template <class T>
    T& System() {
        for (auto& s : systems_) {
            if (auto* found = dynamic_cast<T*>(s.get())) return *found;
        }
        systems_.push_back(std::make_unique<T>());
        return static_cast<T&>(*systems_.back());
    }

    // Called by scene objects and components; not for game code.
    void OnComponentAdded(Component* component);
    void QueueStart(Component* component);
    void TrackTimers(Component* component);
    void TrackRoutines(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    std::uint64_t NextSequence() { return ++sequence_; }
    std::size_t LiveComponentCount() const { return components_.size(); }
    void NoteStarted() { ++started_; }
    // How many components have started, delayed calls have run and routines have begun so far: a
    // frame that changes it began something new.
    std::uint64_t StartedCount() const { return started_; }

private:
    friend class SceneManager;

    void RunStarts();
    void StartNewScene();
    void RunUpdates(bool late);
    void RunDelayedCalls();
    void RunRoutines();
    void PurgeDestroyed();
    void SwitchScene(const std::string& name, const SceneManager::Builder& builder);
    void DestroyAll(Scene& scene);

    std::unique_ptr<BackgroundWorker> worker_;
    SceneManager scenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::vector<std::unique_ptr<EngineSystem>> systems_;

    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> startQueue_;
    std::vector<Component*> timerOwners_;
    std::vector<Component*> routineOwners_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // The passes' own lists, swapped with the queues above and cleared, never freed: a frame that
    // starts or destroys something allocates nothing for the bookkeeping.
    std::vector<Component*> starting_;
    std::vector<GameObject*> purgingObjects_;
    std::vector<Component*> purgingComponents_;
    std::vector<GameObject*> purgingTops_;
    std::vector<GameObject*> purgingOwners_;
    std::uint64_t started_ = 0;
    bool anyDestroyed_ = false;
    bool quitRequested_ = false;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
