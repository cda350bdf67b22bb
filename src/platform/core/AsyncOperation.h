#pragma once

#include <memory>
#include <string>
#include <vector>


namespace engine {

class WorkTicket;

// A scene load in the background. Progress climbs to 0.9 while the scene "loads";
// it stays there until activation is allowed, and the new scene replaces the
// current one at the end of the frame in which both hold. Then progress is 1 and
// the operation is done.
//
// Work for the new scene (pictures and sounds decoded on the worker) holds the load: progress
// stays below 0.9 until the load time has passed and every held ticket is done.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName, float loadSeconds, bool plainLoad = false)
        : sceneName_(std::move(sceneName)), loadSeconds_(loadSeconds), plainLoad_(plainLoad) {}

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

    // Keeps the load below 0.9 until the ticket is done. Null is ignored.
    void HoldFor(std::shared_ptr<WorkTicket> ticket) {
        if (ticket) held_.push_back(std::move(ticket));
    }
    // True when every held ticket is done (also when none is held).
    bool HeldWorkDone() const;
    // The operation a plain LoadScene made for its listeners: it never delays the switch, which
    // waits for the held work just before the scene is built.
    bool IsPlainLoad() const { return plainLoad_; }

private:
    friend class SceneManager;

    void WaitForHeldWork();

    std::string sceneName_;
    float loadSeconds_;
    float elapsed_ = 0.0f;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    bool plainLoad_ = false;
    std::vector<std::shared_ptr<WorkTicket>> held_;
};

}  // namespace engine
