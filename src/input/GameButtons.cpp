/*
 * Docks a button in a top corner and slides it past the top edge and back. Positions are local,
 * measured from the centre of the view, so the parent has to sit there. Show and Hide switch
 * isShow and isDisable together, and a call that changes nothing returns early.
 */
#include "input/GameButtons.h"

#include <cmath>

#include "app/UsefulFeatures.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void GameButtons::Awake() { SpriteTexturesController::ChangeTextures(Owner()); }

void GameButtons::StartHook() {
    ButtonsMain::StartHook();
    Place();
}

float GameButtons::SpriteHeight() const {
    const AtlasSprite* sprite = selfSprite.Get();
    // A mirrored sprite has a negative scale, hence the absolute value.
    return sprite ? std::fabs(sprite->Size().y * sprite->WorldScale().y) : 0.0f;
}

void GameButtons::Place() {
    const Renderer* mesh = Owner()->GetComponentInChildren<Renderer>();
    if (!mesh || buttonType == POPUP_BUTTONS_TYPE::none) return;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 size = mesh->WorldBounds().Size();
    // In a 1000 by 600 view, a 100 by 80 button gets y 250 and x -440 for back, or 440 otherwise:
    // 10 units from both edges.
    const float y = screen.y / 2.0f - size.y / 2.0f - 10.0f;
    if (buttonType == POPUP_BUTTONS_TYPE::back) {
        Owner()->SetLocalPosition({size.x / 2.0f - screen.x / 2.0f + 10.0f, y, 5.0f});
    } else {
        Owner()->SetLocalPosition({screen.x / 2.0f - size.x / 2.0f - 10.0f, y, 5.0f});
    }
}

void GameButtons::Show() {
    if (isShow) return;
    isShow = true;
    isDisable = false;
    Tween::Stop(Owner());
    Place();
    // Place has just set the docked spot; it is kept as the slide's goal before the button is
    // lifted out of view.
    const Vec3 place = Owner()->LocalPosition();
    const float above = UsefulFeatures::CameraSize().y / 2.0f + SpriteHeight() / 2.0f;
    Owner()->SetLocalPosition({place.x, above, place.z});
    Tween::MoveLocal(Owner(), place, 1.0f).SetSpeed(200.0f).SetEase(Ease::EaseOutBack);
}

void GameButtons::Hide() {
    if (!isShow) return;
    isShow = false;
    // Presses are refused from the start of the slide, not from its end.
    isDisable = true;
    Tween::Stop(Owner());
    const Vec3 p = Owner()->LocalPosition();
    const float above = UsefulFeatures::CameraSize().y / 2.0f + SpriteHeight() / 2.0f;
    Tween::MoveLocal(Owner(), {p.x, above, p.z}, 1.0f).SetSpeed(200.0f).SetEase(Ease::EaseInBack);
}
