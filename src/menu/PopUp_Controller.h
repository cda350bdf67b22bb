#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

class ButtonsMain;
class PopUp_FadeController;

// The base of every modal window: it slides in over a dimmed, paused scene and slides out again.
//
// Life of a window made from its template (`Destroy`): created -> shown (after `showDelay`) -> open,
// the game paused (time scale 0) -> closing (0.5 s) -> `OnPopUpHide` -> destroyed. While the game is
// paused only touch targets tagged "popup" answer, so the window's own buttons carry that tag.
// Everything the window animates runs in real time.
class PopUp_Controller : public engine::Component, public engine::Inspectable {
public:
    enum class POPUP_HIDE_ACTION : int { Destroy = 0, SetInactive = 1 };
    // Receives the window; it may create another window (the first one has closed by then).
    using actionPopUpEvent = std::function<void(PopUp_Controller*)>;

    // A window is showing or about to show: from Show() to the end of closing (the run's state).
    static bool& isPopUpOpen();

    // Set on the template.
    POPUP_HIDE_ACTION popupHideAction = POPUP_HIDE_ACTION::Destroy;
    engine::Ref<PopUp_FadeController> script_PopUp_FadeController;
    float showDelay = 0.0f;
    // Called once, when the window has closed; Show() clears it.
    actionPopUpEvent OnPopUpHide;

    void Show();
    void OnButtonCloseClick(ButtonsMain* button);

    // Whether closing has begun.
    bool IsPopUpHide() const { return isPopUpHide; }
    // Whether the window has slid in and waits for an answer.
    bool IsShown() const { return isShown; }

    void DescribeState(State& out) const override;

protected:
    void Start() override;
    void Update() override;
    // What a window adds when it starts, after the base has found its parts; before it shows.
    virtual void OnStart() {}
    void Hide();

    engine::Ref<engine::AtlasSprite> selfBgSprite;
    engine::Ref<ButtonsMain> buttonClose;

private:
    void ShowStart();
    void OnHidden();

    bool isPopUpHide = false;
    bool isShown = false;
};
