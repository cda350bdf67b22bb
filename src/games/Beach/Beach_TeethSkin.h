#pragma once

#include <functional>

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Put on the beach's tooth for its round: hears the tooth's trigger events and tells the game
// where the shy cover-up is (a giggle as it starts).
class Beach_TeethSkin : public engine::Component {
public:
    enum class ACTION_TYPE : std::int32_t { none = 0, shy_start = 1, shy_stop = 2 };
    using actionOnTeethAction = std::function<void(ACTION_TYPE actionType)>;

    actionOnTeethAction OnTeethAction;

    // Starts listening to the animation's trigger events.
    void OnInit(engine::BoneAnimation* anim);

protected:
    void OnDestroy() override;

private:
    void OnUserTrigger(const engine::BoneEvent& event);

    engine::Ref<engine::BoneAnimation> anim_;
    engine::BoneAnimation::ListenerId listenerId_ = 0;
};
