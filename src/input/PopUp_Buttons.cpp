/*
 * Places a mini-game button in world coordinates around the main camera and moves the next-level
 * button in and out over the bottom edge. Show enables the button and starts its breathing on
 * arrival; Hide undoes both once it is below the edge. The home button is placed once and also
 * listens for the back key.
 */
#include "input/PopUp_Buttons.h"

#include "app/UsefulFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {
Vec3 CameraPosition() {
    const Camera* camera = Camera::Main();
    // With no main camera, positions are measured from the world's origin.
    return camera ? camera->Owner()->Position() : Vec3{};
}
}  // namespace

void PopUp_Buttons::Awake() { SpriteTexturesController::ChangeTextures(Owner()); }

Renderer* PopUp_Buttons::ButtonMesh() {
    // Searched for again as long as the reference is empty.
    if (!buttonMesh) buttonMesh = Owner()->GetComponentInChildren<Renderer>(true);
    return buttonMesh.Get();
}

Vec3 PopUp_Buttons::Size() {
    const Renderer* mesh = ButtonMesh();
    return mesh ? mesh->WorldBounds().Size() : Vec3{};
}

void PopUp_Buttons::DescribeState(State& out) const {
    ButtonsMain::DescribeState(out);
    out.emplace_back("buttonType", buttonType == POPUP_BUTTONS_TYPE::menu         ? "menu"
                                   : buttonType == POPUP_BUTTONS_TYPE::next_level ? "next_level"
                                                                                  : "none");
}

void PopUp_Buttons::StartHook() {
    ButtonsMain::StartHook();
    // Placed inside the layout's area (at most 1.8 wide), not at the physical screen corner.
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const Vec3 size = Size();
    switch (buttonType) {
        case POPUP_BUTTONS_TYPE::menu:
            // With the camera at the origin, a 1000 by 600 view and a 100 by 80 button, this gives
            // (-440, 250), 10 units in from the edges.
            Owner()->SetPosition({cam.x - screen.x / 2.0f + size.x / 2.0f + 10.0f,
                                  cam.y + screen.y / 2.0f - size.y / 2.0f - 10.0f, cam.z + 5.0f});
            break;
        case POPUP_BUTTONS_TYPE::next_level:
            // Stays off until Show has brought it in.
            isDisable = true;
            Owner()->SetPosition({cam.x + screen.x / 2.0f - size.x / 2.0f - 50.0f, cam.y - screen.y / 2.0f - size.y / 2.0f,
                                  cam.z + 5.0f});
            break;
        case POPUP_BUTTONS_TYPE::none: break;
    }
}

void PopUp_Buttons::Update() {
    ButtonsMain::Update();
    // The base update may have destroyed this button, so that is checked first.
    if (IsDestroyed() || buttonType != POPUP_BUTTONS_TYPE::menu) return;
    // Not while disabled, nor while a window pauses the game: the back key then belongs to the window.
    if (isDisable || Time::TimeScale() == 0.0f || !Input::GetKeyDown(Key::Escape)) return;
    if (OnButtonClick) {
        // The handler may replace OnButtonClick while it runs, so a copy is called.
        const actionButtonsEvent click = OnButtonClick;
        click(this);
    }
}

void PopUp_Buttons::Show(float delay) {
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const Vec3 p = Owner()->Position();
    // In a 600 high view an 80 high button rises from -340 to -210, leaving 50 units below it; at
    // speed 300 that takes about 0.43 s.
    const float y = cam.y - screen.y / 2.0f + Size().y / 2.0f + 50.0f;
    Tween::Move(Owner(), {p.x, y, p.z}, 1.0f).SetSpeed(300.0f).SetDelay(delay).SetEase(Ease::EaseOutBack).OnComplete(this, [this] {
        isDisable = false;
        // A second start would set another pair of breathing loops running on the same scale.
        if (!IsAnimation) {
            IsAnimation = true;
            // The base version is named on purpose: this class's own StartHook would put the
            // button back below the edge and disable it.
            ButtonsMain::StartHook();  // it breathes from now on
        }
    });
}

void PopUp_Buttons::Hide() {
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const Vec3 p = Owner()->Position();
    const float y = cam.y - screen.y / 2.0f - Size().y / 2.0f;
    Tween::Move(Owner(), {p.x, y, p.z}, 1.0f).SetSpeed(300.0f).SetEase(Ease::EaseInBack).OnComplete(this, [this] {
        isDisable = true;
        // Cleared so that the next Show starts the breathing again.
        IsAnimation = false;
        Tween::Stop(Owner());  // no more breathing below the edge
        // Breathing can stop at any point between scaleDown and scaleUp, so the plain size is
        // restored.
        Owner()->SetLocalScale({1.0f, 1.0f, Owner()->LocalScale().z});
    });
}
