#pragma once

#include <string>

namespace engine {

// A scene load in the background. Progress climbs to 0.9 while the scene "loads";
// it stays there until activation is allowed, and the new scene replaces the
// current one at the end of the frame in which both hold. Then progress is 1 and
// the operation is done.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName, float loadSeconds)
        : sceneName_(std::move(sceneName)), loadSeconds_(loadSeconds) {}

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class SceneManager;

    std::string sceneName_;
    float loadSeconds_;
    float elapsed_ = 0.0f;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
};

}  // namespace engine
