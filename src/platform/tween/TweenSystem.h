#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace engine {

// Owns and advances every tween once per frame, after the components' Update.
class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();

    Tween& Add(Tween::Kind kind, GameObject* owner, float time);
    Tween* Find(Tween::Id id);
    template <class F>
    void ForEachOf(const GameObject* owner, F&& f) {
        for (auto& t : tweens_) {
            if (!t->dead_ && t->owner_.Get() == owner) f(*t);
        }
        for (auto& t : added_) {
            if (!t->dead_ && t->owner_.Get() == owner) f(*t);
        }
    }
    std::size_t LiveCount() const;
    // How many tweens were made, and how many ended (completed, stopped or with their object), so far.
    std::uint64_t MadeCount() const { return nextId_; }
    std::uint64_t EndedCount() const { return ended_; }

    void AfterUpdate() override;

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    // Tweens made during the pass join at its end, so they first move next frame.
    std::vector<std::unique_ptr<Tween>> added_;
    bool updating_ = false;
    Tween::Id nextId_ = 0;
    std::uint64_t ended_ = 0;
};

}  // namespace engine
