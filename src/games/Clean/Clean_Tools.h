#pragma once

#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "platform/tween/Tween.h"

class FallDownObject;

// The base of the clean game's two tools, the toothbrush and the paste tube: the slide-in from a
// side of the screen, growing while held, the red flashing of the hint and the fall off the
// screen. The tools controller drives both; the round takes the brush over for brushing.
class Clean_Tools : public engine::Component, public engine::Inspectable {
public:
    // Used as the sign of x: the side the tool slides in from.
    enum class SHOW_SIDE : int { left = -1, right = 1 };

    // The scale the tools rest at; a held tool grows to kHeldScale.
    static constexpr float kRestScale = 0.4f;
    static constexpr float kHeldScale = 0.5f;

    // --- Set in the scene ---
    // The tool's picture; its size and colour are used.
    engine::Ref<engine::AtlasSprite> selfSprite;
    // On the tube its cap, on the brush the line of paste on the bristles.
    engine::Ref<engine::AtlasSprite> spriteAditional;
    engine::Ref<FallDownObject> script_FallDownObject;

    // Whether the slide-in has finished.
    bool IsShow() const { return isShow; }

    // --- Overridable steps, in slot order ---
    virtual void OnShowComplete();
    // The brush comes in from the left, the tube from the right; the base does nothing.
    virtual void Show();
    // Grow (down) or shrink back (up); the tube also turns.
    virtual void OnTouchDown();
    virtual void OnTouchUp();
    // The fall has ended: the tool is gone.
    virtual void OnFallDownObjectComplete();

    // From just outside the screen edge on `side` to 30 units inside it, at height `posY`.
    void Show(SHOW_SIDE side, float posY);
    // Off the bottom of the screen; OnFallDownObjectComplete when it lands.
    void FallDown();
    // The tool pulses between its own colours and red until HelpStop.
    void HelpStart();
    void HelpStop();
    void Hide() {}
    void OnSizeUpdate() {}

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;
    // Stops every tween of the tool, then scales it to `scale` at one scale unit a second.
    void ScaleTo(float scale);

    bool isShow = false;

private:
    void OnHelpUpdate(float v);

    engine::Tween::Id helpTween_ = 0;
};
