/*
 * Keeps scene builders by name and turns load requests into scene switches. The two load calls
 * only record a request and tell the listeners; AdvanceLoads then moves background progress on,
 * TakePendingSwitch picks one request, and Activate hands its builder to the engine. The picked
 * operation travels between the last two in activating_, so they run in that order.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

void SceneManager::Register(const std::string& name, Builder builder, float loadSeconds) {
    entries_[name] = Entry{std::move(builder), loadSeconds};
}

bool SceneManager::IsRegistered(const std::string& name) const { return entries_.count(name) != 0; }

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted, not in the order registered.
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return false;
    }
    // Recorded before the listeners run, so a load made by a listener replaces this one; of
    // several plain loads before a switch, the last wins.
    pendingLoad_ = name;
    hasPendingLoad_ = true;
    pendingPlain_ = std::make_shared<AsyncOperation>(name, 0.0f, true);
    const auto plain = pendingPlain_;  // a listener may load again, replacing the member
    NotifyListeners(*plain);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(name, it->second.loadSeconds);
    loads_.push_back(op);
    NotifyListeners(*op);
    return op;
}

void SceneManager::NotifyListeners(AsyncOperation& op) {
    // By index: a listener may add another, which hears the next load.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) listeners_[i](op);
}

// True at once when nothing is held, so the load time alone then decides.
bool AsyncOperation::HeldWorkDone() const {
    for (const auto& ticket : held_) {
        if (!ticket->IsDone()) return false;
    }
    return true;
}

void AsyncOperation::WaitForHeldWork() {
    for (const auto& ticket : held_) ticket->Wait();
}

Scene& SceneManager::ActiveScene() { return engine_.ActiveScene(); }
const std::string& SceneManager::ActiveSceneName() const { return engine_.active_->Name(); }

void SceneManager::AdvanceLoads(float unscaledDelta) {
    for (auto& op : loads_) {
        if (op->progress_ < 0.9f) {
            op->elapsed_ += unscaledDelta;
            // With 0.25 seconds to load and 0.1 elapsed the fraction is 0.4 and progress 0.36. A
            // load time of zero counts as finished on the first advance, without dividing by it.
            const float fraction = op->loadSeconds_ > 0.0f ? op->elapsed_ / op->loadSeconds_ : 1.0f;
            if (fraction < 1.0f) {
                op->progress_ = 0.9f * fraction;
                continue;
            }
            if (blockOnHeldWork_) op->WaitForHeldWork();
            // Held: just under 0.9, never going back.
            op->progress_ = op->HeldWorkDone() ? 0.9f : std::max(op->progress_, 0.89f);
        }
    }
}

bool SceneManager::TakePendingSwitch(std::string& name) {
    // A plain load wins over background loads; background loads activate in the order started.
    if (hasPendingLoad_) {
        hasPendingLoad_ = false;
        name = pendingLoad_;
        // Background loads stay in the list and can still activate after this switch.
        activating_ = std::move(pendingPlain_);
        return true;
    }
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        auto& op = *it;
        // A load at 0.9 that may not activate yet is passed over and kept, so a later one can go
        // first.
        if (op->progress_ >= 0.9f && op->allowActivation_) {
            // The operation and its name are copied out before the erase, which ends what `op`
            // refers to.
            activating_ = op;
            name = op->sceneName_;
            loads_.erase(it);
            return true;
        }
    }
    return false;
}

void SceneManager::Activate(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return;
    const Builder builder = it->second.builder;  // a copy: the builder may register scenes
    // The scene's builder takes what the held work made: a plain load waits for it here.
    if (activating_) activating_->WaitForHeldWork();
    ++sceneCount_;
    engine_.SwitchScene(name, builder);
    if (activating_) {
        // Marked done only once SwitchScene has returned, so whoever polls the operation doesn't
        // see it finished before then.
        activating_->progress_ = 1.0f;
        activating_->done_ = true;
        activating_.reset();
    }
}

}  // namespace engine
