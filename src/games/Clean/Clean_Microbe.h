#pragma once

#include <functional>

#include "input/touchableItem.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

// One cheeky microbe: it jumps out of the mouth to its landing place, rests a moment, then either
// jumps back in or runs off the side of the screen, and is gone. A tap bursts it at any moment.
// Every end, tapped or not, is reported once.
class Clean_Microbe : public touchableItem, public engine::Inspectable {
public:
    using actionOnMikrobeDestroy = std::function<void()>;

    // The clip and its trigger tags.
    static constexpr const char* kJumpClip = "Jump";
    static constexpr const char* kMoveClip = "Move";
    // Breathing and blinking while it waits on the teeth.
    static constexpr const char* kIdleClip = "Normal";
    static constexpr const char* kJumpUpTag = "OnJumpUp";
    static constexpr const char* kJumpDownTag = "OnJumpDown";

    // The microbe has ended; the generator sets it.
    actionOnMikrobeDestroy OnMikrobeDestroy;

    // --- Set in the template ---
    engine::Ref<engine::BoneAnimation> selffAnim;
    // Its direct children are alternative bursts; a tap shows one of them.
    engine::Ref<engine::GameObject> explosionContainer;

    engine::Vec3 startPos;
    engine::Vec3 endPos;
    bool isJumpUp = false;
    bool isJumpDown = false;
    // The length in seconds of the last play of "Jump".
    float animTime = 0.0f;

    // Where it is in its life, for the state dump.
    enum class STATE : int { none = 0, jumpOut = 1, rest = 2, jumpBack = 3, runAway = 4, ended = 5 };
    STATE CurrentState() const { return state_; }

    // Starts its life: out of the mouth at `_startPos`, landing at `_endPos`.
    void Show(engine::Vec3 _startPos, engine::Vec3 _endPos);
    void OnMicrobeAction(const engine::BoneEvent& triggerEvent);

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;
    void touchDown() override;

private:
    // Plays "Jump" from its start; false when the rig has no such clip.
    bool PlayJump();
    void OnJumpUpComplete();
    void OnShowComplete();
    void PlayIdle();
    void JumpAway();
    void MoveAway();
    void OnMoveBegin();
    void OnMoveAwayComplete();

    STATE state_ = STATE::none;
    engine::BoneAnimation::ListenerId listener_ = 0;
};
