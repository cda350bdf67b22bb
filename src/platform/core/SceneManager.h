#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

// Scenes by name, each made by a builder function that creates its objects.
class SceneManager {
public:
    using Builder = std::function<void()>;
    // Hears every load as it starts, with its operation, to start the new scene's own work (its
    // pictures and sounds decoded on the worker) and hold the operation for it.
    using LoadListener = std::function<void(AsyncOperation&)>;

    // `loadSeconds` is how long a background load of the scene takes before it reaches 0.9.
    void Register(const std::string& name, Builder builder, float loadSeconds = kDefaultLoadSeconds);
    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> RegisteredNames() const;

    // Replaces the current scene at the end of this frame. An unknown name is logged
    // and leaves the current scene running; returns false then. The load listeners hear it with
    // an operation of its own (IsPlainLoad), whose held work the switch waits for, just before
    // the scene is built.
    bool LoadScene(const std::string& name);
    // Starts a background load; null (and a log line) for an unknown name. The load listeners
    // hear it before it returns.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // Listeners are called in the order added, on the main thread, and live as long as the manager.
    void AddLoadListener(LoadListener listener) { listeners_.push_back(std::move(listener)); }
    // On (the default, and headless runs): a background load whose time has passed waits for its
    // held work in that frame, so it activates on the same frame in every run (recordings replay
    // exactly). Off (a window): it takes more frames instead, and the loading scene keeps moving.
    void SetBlockOnHeldWork(bool block) { blockOnHeldWork_ = block; }

    Scene& ActiveScene();
    const std::string& ActiveSceneName() const;
    // How many scenes have been built so far: a layout measured under another count belongs to a
    // scene that has gone. It grows before the new scene's builder runs.
    std::uint64_t SceneCount() const { return sceneCount_; }

    static constexpr float kDefaultLoadSeconds = 0.25f;

private:
    friend class Engine;
    explicit SceneManager(Engine& engine);

    struct Entry {
        Builder builder;
        float loadSeconds = kDefaultLoadSeconds;
    };

    // Advances background loads and returns the name of a scene to switch to now, if any.
    void AdvanceLoads(float unscaledDelta);
    bool TakePendingSwitch(std::string& name);
    void Activate(const std::string& name);
    void NotifyListeners(AsyncOperation& op);

    Engine& engine_;
    std::map<std::string, Entry> entries_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::shared_ptr<AsyncOperation> activating_;
    std::shared_ptr<AsyncOperation> pendingPlain_;  // the pending plain load's operation
    std::vector<LoadListener> listeners_;
    bool blockOnHeldWork_ = true;
    std::uint64_t sceneCount_ = 0;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
};

}  // namespace engine
