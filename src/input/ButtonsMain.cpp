#include "input/ButtonsMain.h"

#include "platform/tween/Tween.h"

using namespace engine;

void ButtonsMain::StartHook() {
    if (!IsAnimation) return;
    // Two loops out of phase: x squeezes while y stretches, a soft breath every 2 s.
    Breathe(0, true);
    Breathe(1, false);
}

void ButtonsMain::Breathe(int axis, bool shrinking) {
    const float from = shrinking ? scaleUp : scaleDown;
    const float to = shrinking ? scaleDown : scaleUp;
    Tween::Value(Owner(), from, to, time)
        .SetEase(shrinking ? Ease::EaseOutSine : Ease::EaseInSine)
        .SetIgnoreTimeScale(IsIngnoreTimeScale)
        .OnUpdate(this, [this, axis](float v) {
            Vec3 s = Owner()->LocalScale();
            (axis == 0 ? curScaleX : curScaleY) = v;
            (axis == 0 ? s.x : s.y) = v;
            Owner()->SetLocalScale(s);
        })
        .OnComplete(this, [this, axis, shrinking] { Breathe(axis, !shrinking); });
}

void ButtonsMain::touchDown() {
    if (isDisable) return;
    isTouchDown = true;
    isScaleIn = true;
    Tween::Pause(Owner());  // the breathing stops where it is
    const float current = Owner()->LocalScale().x;
    const float t = timeScale * (scaleTo - current) / (scaleTo - 1.0f);
    swell_ = Tween::Scale(Owner(), {scaleTo, scaleTo, Owner()->LocalScale().z}, t > 0.0f ? t : 0.0f)
                 .SetEase(Ease::EaseOutQuint)
                 .SetIgnoreTimeScale()
                 .GetId();
}

void ButtonsMain::touchUp() {
    ShrinkBack();
    if (isTouchDown) {
        isTouchDown = false;
        if (OnButtonClick) {
            const actionButtonsEvent click = OnButtonClick;  // the handler may replace itself
            click(this);
        }
    }
}

void ButtonsMain::touchUpOutside() {
    ShrinkBack();
    isTouchDown = false;
}

void ButtonsMain::ShrinkBack() {
    if (!isScaleIn) return;
    isScaleIn = false;
    float t = timeScale * (Owner()->LossyScale().x - 1.0f) / (scaleTo - 1.0f);
    if (t < 0.0f) t = 0.05f;
    // A quick tap ends before the swell does: stop it, or it would finish swollen.
    Tween::Stop(swell_);
    Tween::Scale(Owner(), {curScaleX, curScaleY, Owner()->LocalScale().z}, t)
        .SetEase(Ease::EaseOutQuint)
        .SetIgnoreTimeScale()
        .OnComplete(this, [this] { Tween::Resume(Owner()); });
}
