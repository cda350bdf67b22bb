/*
 * Runs a modal window from its start to its end. Start wires the close button, lets the subclass
 * add its parts, then shows the window or leaves it inactive. Show parks it out of view and
 * schedules ShowStart, which pauses the game and slides it in. Hide slides it out, and the end of
 * that tween calls OnHidden, which resumes the game before running the callback.
 */
#include "menu/PopUp_Controller.h"

#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "input/ButtonsMain.h"
#include "menu/PopUp_FadeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

bool& PopUp_Controller::isPopUpOpen() { return RunState::Current().popUps.open; }

namespace {

constexpr float kSlideTime = 0.5f;

Vec3 CameraPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner()->Position() : Vec3{};
}

}  // namespace

void PopUp_Controller::Start() {
    SpriteTexturesController::ChangeTexturesAllChild(Owner());
    if (GameObject* bg = Owner()->Find("bg")) selfBgSprite = bg->GetComponent<AtlasSprite>();
    if (GameObject* close = Owner()->Find("buttonClose")) {
        buttonClose = close->GetComponent<ButtonsMain>();
        if (ButtonsMain* button = buttonClose.Get()) {
            button->OnButtonClick = Guarded(this, [this](ButtonsMain* b) { OnButtonCloseClick(b); });
        }
    }
    // Runs after the close button is wired, so a subclass can put its own handler there, as
    // PopUp_RateApp does.
    OnStart();
    if (popupHideAction == POPUP_HIDE_ACTION::SetInactive) {
        Owner()->SetActive(false);  // it waits for Show()
    } else {
        Show();
    }
}

void PopUp_Controller::Show() {
    // A callback assigned before this call is lost, so subclasses set theirs just before Hide().
    OnPopUpHide = nullptr;
    isPopUpOpen() = true;
    isPopUpHide = false;
    isShown = false;
    // Until it slides in, the window stays out of sight.
    const Vec3 eye = CameraPosition();
    const Vec2 screen = UsefulFeatures::CameraSize();
    Owner()->SetPosition({eye.x, eye.y + screen.y, eye.z + 3.0f});
    CancelInvoke("ShowStart");
    // Real time, so the delay also runs out while the time scale is 0.
    Invoke("ShowStart", showDelay, [this] { ShowStart(); }, Clock::Real);
}

// The game stops, the scene behind darkens and the window slides down from the top edge onto the
// middle of the view.
void PopUp_Controller::ShowStart() {
    if (isPopUpHide) return;
    Time::SetTimeScale(0.0f);
    if (!Owner()->ActiveSelf()) Owner()->SetActive(true);
    const Vec3 eye = CameraPosition();
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 place{eye.x, eye.y, eye.z + 3.0f};
    // The slide starts with the window's centre on the view's top edge: in a view 800 high around
    // y 0, it was parked at 800 and now starts at 400.
    Owner()->SetPosition({place.x, eye.y + screen.y / 2.0f, place.z});
    if (PopUp_FadeController* fade = Owner()->GetComponent<PopUp_FadeController>()) fade->FadeIn(place.z + 0.1f);
    Tween::Stop(Owner());
    Tween::Move(Owner(), place, kSlideTime).SetEase(Ease::EaseOutBack).SetIgnoreTimeScale();
    isShown = true;  // the back key counts from the first frame the window is seen
}

void PopUp_Controller::Update() {
    // The device's back and menu keys close the window without an answer.
    if (isShown && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Menu))) Hide();
}

void PopUp_Controller::OnButtonCloseClick(ButtonsMain*) { Hide(); }

// Closing happens once, however many ways ask for it in the same moment.
void PopUp_Controller::Hide() {
    if (isPopUpHide) return;
    isPopUpHide = true;
    // Closed during its delay, the window must not open and pause the game afterwards.
    CancelInvoke("ShowStart");
    if (PopUp_FadeController* fade = Owner()->GetComponent<PopUp_FadeController>()) fade->FadeOut();
    const Vec3 eye = CameraPosition();
    const Vec2 screen = UsefulFeatures::CameraSize();
    const AtlasSprite* bg = selfBgSprite.Get();
    const float bgHeight = bg ? bg->Size().y * bg->WorldScale().y : 0.0f;
    const Vec3 p = Owner()->Position();
    Tween::Stop(Owner());
    // With a view 800 high around y 0 and a panel 600 high, the target is -400 - 300 - 30 = -730,
    // which leaves the panel's top 30 units below the view.
    Tween::Move(Owner(), {p.x, eye.y - screen.y / 2.0f - bgHeight / 2.0f - 30.0f, p.z}, kSlideTime)
        .SetEase(Ease::EaseInBack)
        .SetIgnoreTimeScale()
        .OnComplete(this, [this] { OnHidden(); });
}

void PopUp_Controller::OnHidden() {
    isPopUpOpen() = false;
    isShown = false;
    Time::SetTimeScale(1.0f);
    if (OnPopUpHide) {
        // Copied and cleared before the call, so whatever the callback assigns to OnPopUpHide
        // survives.
        const actionPopUpEvent callback = OnPopUpHide;
        OnPopUpHide = nullptr;  // once
        callback(this);
    }
    if (popupHideAction == POPUP_HIDE_ACTION::Destroy) {
        GameObject::Destroy(Owner());
    } else {
        Owner()->SetActive(false);
        // The plane hangs under the camera, so deactivating the window would not remove it.
        if (PopUp_FadeController* fade = script_PopUp_FadeController.Get()) fade->DeleteFadePlane();
    }
}

void PopUp_Controller::DescribeState(State& out) const {
    // This flag belongs to the run, so it can be true because of another window.
    out.emplace_back("open", isPopUpOpen() ? "true" : "false");
    out.emplace_back("shown", isShown ? "true" : "false");
    out.emplace_back("closing", isPopUpHide ? "true" : "false");
}
