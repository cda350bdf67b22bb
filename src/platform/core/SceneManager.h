#pragma once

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

    // `loadSeconds` is how long a background load of the scene takes before it reaches 0.9.
    void Register(const std::string& name, Builder builder, float loadSeconds = kDefaultLoadSeconds);
    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> RegisteredNames() const;

    // Replaces the current scene at the end of this frame. An unknown name is logged
    // and leaves the current scene running; returns false then.
    bool LoadScene(const std::string& name);
    // Starts a background load; null (and a log line) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene();
    const std::string& ActiveSceneName() const;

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

    Engine& engine_;
    std::map<std::string, Entry> entries_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::shared_ptr<AsyncOperation> activating_;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
};

}  // namespace engine
