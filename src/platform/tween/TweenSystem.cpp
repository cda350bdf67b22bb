#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

TweenSystem& TweenSystem::Get() { return Engine::Current().System<TweenSystem>(); }

Tween& TweenSystem::Add(Tween::Kind kind, GameObject* owner, float time) {
    auto tween = std::make_unique<Tween>(kind, owner, time, ++nextId_);
    Tween& ref = *tween;
    if (!owner) ref.dead_ = true;  // nothing to tween; configuring it stays harmless
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
    return ref;
}

Tween* TweenSystem::Find(Tween::Id id) {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& t : *list) {
            if (t->id_ == id && !t->dead_ && t->OwnerAlive()) return t.get();
        }
    }
    return nullptr;
}

std::size_t TweenSystem::LiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&tweens_, &added_}) {
        for (const auto& t : *list) n += (!t->dead_ && t->OwnerAlive()) ? 1 : 0;
    }
    return n;
}

void TweenSystem::AfterUpdate() {
    const float gameDelta = Time::DeltaTime();
    const float realDelta = Time::UnscaledDeltaTime();
    updating_ = true;
    // Tweens are held by unique_ptr, so a callback that adds tweens (to added_) moves nothing.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.Advance(gameDelta, realDelta)) {
            t.dead_ = true;
            ++ended_;
        }
    }
    updating_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead_; });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

}  // namespace engine
