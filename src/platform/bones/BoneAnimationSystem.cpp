/*
 * Runs the frame passes over the enabled bone animations, held as refs in one list. AfterUpdate
 * advances clips by the frame's delta time, and AfterLateUpdate then refreshes the results. Both
 * passes raise a shared flag that makes Remove blank a slot instead of erasing it, and both sweep
 * the blanks out at the end.
 */
#include "platform/bones/BoneAnimationSystem.h"

#include <algorithm>

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

BoneAnimationSystem& BoneAnimationSystem::Get() { return Engine::Current().System<BoneAnimationSystem>(); }

void BoneAnimationSystem::Add(BoneAnimation* animation) { animations_.push_back(Ref<BoneAnimation>(animation)); }

void BoneAnimationSystem::Remove(BoneAnimation* animation) {
    const ObjectId id = animation->Id();
    // During a pass the slot is only cleared, so indices of the pass stay valid.
    for (Ref<BoneAnimation>& r : animations_) {
        if (r.Id() == id) r.Reset();
    }
    if (!iterating_) Sweep();
}

std::size_t BoneAnimationSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(animations_.begin(), animations_.end(),
                                                  [](const Ref<BoneAnimation>& r) { return static_cast<bool>(r); }));
}

void BoneAnimationSystem::AfterUpdate() {
    const float dt = Time::DeltaTime();
    iterating_ = true;
    // Only those present when the pass began: one enabled by a listener starts next frame.
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count && i < animations_.size(); ++i) {
        if (BoneAnimation* a = animations_[i].Get()) {
            if (a->IsActiveAndEnabled()) a->Advance(dt);
        }
    }
    iterating_ = false;
    Sweep();
}

void BoneAnimationSystem::AfterLateUpdate() {
    iterating_ = true;
    // The size is read anew each turn, so an animation added during this pass is still reached by
    // it, unlike in AfterUpdate. Indexing stays valid when Add makes the vector reallocate; an
    // iterator would not.
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (BoneAnimation* a = animations_[i].Get()) {
            if (a->IsActiveAndEnabled()) a->LateRefresh();
        }
    }
    iterating_ = false;
    Sweep();
}

void BoneAnimationSystem::Sweep() {
    std::erase_if(animations_, [](const Ref<BoneAnimation>& r) { return !r; });
}

}  // namespace engine
