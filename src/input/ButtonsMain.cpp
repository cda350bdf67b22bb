#include "input/ButtonsMain.h"

#include "platform/tween/Tween.h"

using namespace engine;

void ButtonsMain::StartHook() {
    if (!IsAnimation) return;
    // Two loops out of phase: x squeezes while y stretches, a soft breath every 2 s.
    BreatheX(true);
    BreatheY(true);
}

void ButtonsMain::BreatheX(bool down) {
    const float from = down ? scaleUp : scaleDown;
    const float to = down ? scaleDown : scaleUp;
    Tween::Value(Owner(), from, to, time)
        .SetEase(down ? Ease::EaseOutSine : Ease::EaseInSine)
        .SetIgnoreTimeScale(IsIngnoreTimeScale)
        .OnUpdate([this](float v) {
            curScaleX = v;
            const Vec3 s = Owner()->LocalScale();
            Owner()->SetLocalScale({v, s.y, s.z});
        })
        .OnComplete([this, down] { BreatheX(!down); });
}

void ButtonsMain::BreatheY(bool up) {
    const float from = up ? scaleDown : scaleUp;
    const float to = up ? scaleUp : scaleDown;
    Tween::Value(Owner(), from, to, time)
        .SetEase(up ? Ease::EaseInSine : Ease::EaseOutSine)
        .SetIgnoreTimeScale(IsIngnoreTimeScale)
        .OnUpdate([this](float v) {
            curScaleY = v;
            const Vec3 s = Owner()->LocalScale();
            Owner()->SetLocalScale({s.x, v, s.z});
        })
        .OnComplete([this, up] { BreatheY(!up); });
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
        .OnComplete([this] { Tween::Resume(Owner()); });
}
