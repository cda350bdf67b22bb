#pragma once

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Added to the tooth that was found: after a moment of joy it fades out and its object goes.
class FindExtra_TeethHide : public engine::Component {
public:
    engine::Ref<engine::BoneAnimation> selfAnim;

    static constexpr float kDelay = 2.0f;
    static constexpr float kFadeTime = 1.0f;

    // Fades the animation from opaque to clear after kDelay, then destroys this object.
    void HideStart(engine::BoneAnimation* anim);
};
