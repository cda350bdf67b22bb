#pragma once

#include <cstdint>
#include <functional>

#include "games/Memory/Memory_SkinInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

#include "teeth/Teeth_General.h"

// One little house of the memory game, hiding a dressed-up tooth. It drops in from above the
// screen, and flips like a card: its picture squeezes to nothing and comes back mirrored with the
// other side showing. Closed, the front ("home_front") stands in front of the tooth; open, the
// inside ("home_back") stands behind it. Each action's end is reported through OnHouseAction.
class Memory_House : public engine::Component, public engine::Inspectable {
public:
    enum class ACTION_TYPE : std::int32_t { open = 0, close = 1, show = 2, hide = 3 };
    using actionOnHouseAction = std::function<void(Memory_House* self, ACTION_TYPE action)>;

    static constexpr const char* kFront = "home_front";
    static constexpr const char* kBack = "home_back";
    // Seconds of each half of a flip (squeeze to nothing, then widen again).
    static constexpr float kFlipHalfTime = 0.25f;
    // The drop-in speed in world units per second, and the bounce at its end.
    static constexpr float kShowSpeed = 500.0f;
    static constexpr float kShowSettleTime = 0.25f;
    static constexpr float kHideTime = 1.0f;

    // Set by the controller; replaces any earlier listener.
    actionOnHouseAction OnHouseAction;
    // Set in the template: the house picture (a child object) and the tooth living in the house
    // (a child too, used as it is).
    engine::Ref<engine::AtlasSprite> spriteHouse;
    engine::Ref<Teeth_General> prefab_Teeth;

    const Memory_SkinInfo& SkinInfo() const { return skinInfo; }
    // Null before GenerateHouse.
    Teeth_General* Script_Teeth_General() const { return script_Teeth_General.Get(); }
    bool IsShow() const { return isShow; }
    bool IsFlip() const { return isFlip; }
    void SetIsFlip(bool value) { isFlip = value; }
    bool IsSuccess() const { return isSuccess; }
    // A found pair cheers: with true the tooth turns happy and may hop again.
    void SetIsSuccess(bool value);
    float ScaleHouse() const { return scaleHouse; }
    // Also sets the house's local scale to the value on all three axes.
    void SetScaleHouse(float value);
    bool IsAnimationFlipPlay() const { return isAnimationFlipPlay; }
    // Whether the tooth has ever been shown (the opening reached its middle once).
    bool IsSeen() const { return isSeen_; }

    // Dresses the house's tooth in the look and puts it in the doorway, happy and still.
    void GenerateHouse(const Memory_SkinInfo& info);
    // From just above the top of the screen down to `pos`, stretched while it falls, after
    // `delay`; reports `show` when it has settled.
    void Show(const engine::Vec3& pos, float delay);
    // Shrinks to nothing after `delay`; reports `hide`.
    void Hide(float delay);
    // Flips open (isFlip at once); reports `open`.
    void Open(float delay);
    void Open() { Open(0.0f); }
    // Flips closed (isFlip once closed); reports `close`.
    void Close(float delay);
    void Close() { Close(0.0f); }
    // The picture of that side: the inside behind the tooth for `open`, the front before it for
    // `close`; other actions change nothing.
    void SetHouseStatus(ACTION_TYPE action);

    // Its flags and side; the look once the tooth has been seen.
    void DescribeState(State& out) const override;

protected:
    void Start() override;

private:
    // Tweens the house's x scale to `x` in one half flip after `delay`, linear, calling `onstart`
    // as it begins and `oncomplete` at its end.
    void StartScaling(float x, float delay, void (Memory_House::*oncomplete)(), void (Memory_House::*onstart)());
    void Report(ACTION_TYPE action);

    void OnShowStart();
    void OnShowComplete();
    void OnHideComplete();
    void OnMiddleOpen();
    void OnMiddleClose();
    void OnOpenComplete();
    void OnCloseComplete();
    void OnPlayAudioFlip();

    Memory_SkinInfo skinInfo{SKIN_TYPE::NONE, 0};
    engine::Ref<Teeth_General> script_Teeth_General;
    bool isShow = false;
    bool isFlip = false;
    bool isSuccess = false;
    float scaleHouse = 0.5f;
    bool isAnimationFlipPlay = false;
    bool isSeen_ = false;
};
