/*
 * Slides a bottom button into view and turns a completed press on it into one call to its
 * listener. The nacked button flips its state and picture before that call, so the listener
 * already reads the new value from IsNacked.
 */
#include "games/Image/Image_ButtonBottom.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {
constexpr float kShowSpeed = 250.0f;
}

void Image_ButtonBottom::SetIsNacked(bool value) {
    isNacked = value;
    AtlasSprite* sprite = selfSprite.Get();
    if (!sprite) return;
    sprite->SetTextureName(value ? "tooth_naked" : "tooth");
    sprite->Rebuild();
    SpriteTexturesController::ChangeTextures(Owner());
}

void Image_ButtonBottom::Show(const Vec3& posStart, const Vec3& posShow, float delay) {
    Owner()->SetPosition(posStart);
    // The time follows from the distance, so all buttons move at one pace: 1000 units take 4 s.
    const float time = (posShow - posStart).Length() / kShowSpeed;
    Tween::Move(Owner(), posShow, time).SetDelay(delay).SetEase(Ease::EaseOutBack);
}

void Image_ButtonBottom::touchUp() {
    // Only a press that began on the button counts, as for every button.
    const bool pressed = isTouchDown;
    // The press flag is read before this call because the base class may reset it here. The base
    // call runs even when the press is then ignored.
    ButtonsMain::touchUp();
    if (!pressed || isDisable) return;
    if (selfButtonType == BUTTON_TYPE::nacked) SetIsNacked(!isNacked);
    if (OnButtonBottomTouch) {
        const actionOnButtonBottomTouch call = OnButtonBottomTouch;  // the listener may replace itself
        call(this);
    }
}

void Image_ButtonBottom::DescribeState(State& out) const {
    ButtonsMain::DescribeState(out);
    const char* type = selfButtonType == BUTTON_TYPE::nacked ? "nacked" : selfButtonType == BUTTON_TYPE::photo ? "photo" : "ok";
    out.emplace_back("buttonType", type);
    out.emplace_back("isNacked", isNacked ? "true" : "false");
}
