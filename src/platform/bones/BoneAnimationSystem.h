#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace engine {

class BoneAnimation;

// Moves every enabled bone animation on after the components' Update (so clips win over
// what Update wrote to keyed channels) and rebuilds their meshes after LateUpdate.
// Animations enabled or destroyed during the pass (by an event listener) are handled:
// a new one waits for the next frame, a destroyed one is skipped.
class BoneAnimationSystem final : public EngineSystem {
public:
    static BoneAnimationSystem& Get();

    void Add(BoneAnimation* animation);
    void Remove(BoneAnimation* animation);
    std::size_t Count() const;

    void AfterUpdate() override;
    void AfterLateUpdate() override;

private:
    void Sweep();

    std::vector<Ref<BoneAnimation>> animations_;
    bool iterating_ = false;
};

}  // namespace engine
