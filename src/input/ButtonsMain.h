#pragma once

#include <functional>

#include "input/touchableItem.h"
#include "platform/core/Inspectable.h"
#include "platform/tween/Tween.h"

// A button: breathes gently while idle, swells while pressed, and clicks when a press
// that began on it (while it was enabled) is released on it.
class ButtonsMain : public touchableItem, public engine::Inspectable {
public:
    using actionButtonsEvent = std::function<void(ButtonsMain*)>;

    actionButtonsEvent OnButtonClick;
    bool IsAnimation = false;
    bool IsIngnoreTimeScale = true;
    float scaleTo = 1.15f;
    float curScaleX = 1.0f;
    float curScaleY = 1.0f;
    float timeScale = 0.15f;
    float scaleUp = 1.0f;
    float scaleDown = 0.95f;
    float time = 1.0f;

    bool IsDisable() const { return isDisable; }
    void SetIsDisable(bool disable) { isDisable = disable; }
    bool IsTouchDown() const { return isTouchDown; }
    bool IsScaleIn() const { return isScaleIn; }

    void DescribeState(State& out) const override {
        out.emplace_back("disabled", isDisable ? "true" : "false");
    }

    // Starts the breathing (when `IsAnimation`); the engine calls it once before the first frame.
    virtual void StartHook();

protected:
    void Start() override { StartHook(); }
    void touchUp() override;
    void touchDown() override;
    void touchUpOutside() override;

    bool isTouchDown = false;
    bool isDisable = false;
    bool isScaleIn = false;

private:
    void ShrinkBack();
    engine::Tween::Id swell_ = 0;
    // One half-breath on x (axis 0) or y (axis 1), then the other half, for ever.
    void Breathe(int axis, bool shrinking);
};
