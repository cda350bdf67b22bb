#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "teeth/Teeth_Skin_Emotion.h"

class Teeth_General;
namespace engine {
class GameObject;
}

// What a tooth does: walks to a point, jumps away or falls in with squash and stretch, opens and
// closes its mouth and eats what is thrown into it; while it has nothing to do it now and then
// thinks or hops on the spot. The end of each action is reported through OnTeethActionComplete.
//
// Only a walk refuses to start while another walk runs; the other actions replace the current
// one. A replaced action's scheduled end is not cancelled (except by eating), so the callback can
// come twice.
class Teeth_Action : public engine::Component, public engine::Inspectable {
public:
    enum class ACTION_TYPE : std::int32_t { none = 0, move = 1, eat = 2, mouth_open = 3 };
    enum class MOUTH_COLOR : std::int32_t { none = 0, red = 1, brown = 2 };
    using EMOTION_TYPE = Teeth_Skin_Emotion::EMOTION_TYPE;
    using actionTeethActionComplete = std::function<void(Teeth_General* teeth, ACTION_TYPE actionType)>;

    // Assigned by a mini-game; replaces any earlier listener.
    actionTeethActionComplete OnTeethActionComplete;
    // Set in the template.
    engine::Ref<engine::BoneAnimation> selfAnim;
    engine::Ref<Teeth_General> script_Teeth_General;

    ACTION_TYPE currentAction = ACTION_TYPE::none;
    // Walk clip sets "MoveStart_<n>", "Move_<n>", "MoveStop_<n>" for n = 1 ... moveAnimCount.
    std::int32_t moveAnimCount = 2;
    std::int32_t curMoveAnim = 0;
    MOUTH_COLOR curMouthColor = MOUTH_COLOR::none;
    // Seconds between two idle thinks and two idle hops (min, max; both ends possible).
    engine::Vec2 thinkTimeRange{7.0f, 10.0f};
    engine::Vec2 jumpTimeRange{8.0f, 14.0f};

    // --- Properties ---
    ACTION_TYPE CurrentAction() const { return currentAction; }
    // Stores the action; the idle timers stop for any action and start again for `none`.
    void SetCurrentAction(ACTION_TYPE value);
    bool IsCanJump() const { return isCanJump; }
    void SetIsCanJump(bool value) { isCanJump = value; }
    bool IsCanThink() const { return isCanThink; }
    void SetIsCanThink(bool value) { isCanThink = value; }
    EMOTION_TYPE EatEmotionComplete() const { return eatEmotionComplete; }
    void SetEatEmotionComplete(EMOTION_TYPE value) { eatEmotionComplete = value; }

    // --- Actions; each returns its total time in seconds ---
    // Walks to the world point in a whole number of walk cycles (at least one) at about
    // `moveSpeed` units per second; -1 when a walk is already under way.
    float MoveAction(engine::Vec2 moveTo, float moveSpeed, float delay);
    float MoveAction(engine::Vec2 moveTo, float speed);
    // Crouches, then leaps to the point (a little below it) and stays stretched.
    float JumpAction(engine::Vec2 fallTo, float speed, float delay);
    // Falls to the point stretched, lands squashed and wobbles back to its scale for 1.5 s more
    // (after the action has ended).
    float FallAction(engine::Vec2 fallTo, float speed, float delay);
    // Opens the mouth, brown inside or (about half the time) red.
    void MouthOpen();
    // Back to the normal face; ends the action.
    void MouthClose();
    // Draws the item into the mouth, shrinking it, then eats it: the item is destroyed, the tooth
    // chews and shows EatEmotionComplete when the chewing ends.
    void EatItem(engine::GameObject* obj);
    // One idle think or hop, and the next one scheduled.
    void CalmThink();
    void CalmJump();

    // For the state dump: the current "action" ("none", "move", "eat", "mouth_open").
    void DescribeState(State& out) const override;
    // The name the state dumps give an action ("none", "move", "eat", "mouth_open").
    static std::string ActionName(ACTION_TYPE action);

    // The speed of an eaten item on its way to the mouth, in world units per second.
    static constexpr float kEatSpeed = 500.0f;
    static constexpr float kCrouchTime = 0.25f;
    static constexpr float kWobbleTime = 1.5f;

protected:
    void Start() override;

private:
    engine::BoneAnimation* Anim() const { return selfAnim.Get(); }
    engine::GameObject* TeethObject() const;
    void EndAction();
    // The end of the chewing: ends the eat, or only reports it when another action has replaced it.
    void EndEat();
    void StartIdleTimers();
    void StopIdleTimers();
    void ScheduleCalmThink();
    void ScheduleCalmJump();
    void OnEatItemStart(engine::GameObject* obj);
    // Within the clip, "Mouth" shows its own picture again, then its red one when asked.
    void DressMouth(const std::string& clip, bool red);
    EMOTION_TYPE ToothEmotion() const;

    bool isCanJump = true;
    bool isCanThink = true;
    EMOTION_TYPE eatEmotionComplete = EMOTION_TYPE::happy;
};
