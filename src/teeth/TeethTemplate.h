#pragma once

#include <memory>
#include <string>

#include "platform/bones/SkeletonData.h"
#include "platform/core/Vec3.h"

namespace engine {
class GameObject;
}
class Teeth_General;

// The tooth template: what a round instantiates for each tooth. One scene object carries the
// bone animation of the tooth rig, scaled from the rig's units into the world, and the tooth's
// four components, wired to each other.
class TeethTemplate {
public:
    // The rig's body is about 1300 units tall; on the 768-unit view of a game scene a tooth
    // stands about 195 units tall.
    static constexpr float kLayoutScale = 0.15f;
    static constexpr engine::Vec3 kScale{kLayoutScale, kLayoutScale, 1.0f};

    // A tooth showing the tooth rig, made in the scene being built or shown, under `parent` when
    // one is given. A rig that cannot be loaded is logged and leaves a tooth that draws nothing
    // but works all the same: its actions still move it and report their end.
    static Teeth_General* Create(engine::GameObject* parent = nullptr);
    // The same with the given rig (null: no rig).
    static Teeth_General* Create(std::shared_ptr<const engine::SkeletonData> rig, engine::GameObject* parent = nullptr);

private:
    static Teeth_General* Assemble(engine::GameObject* teeth);
};
