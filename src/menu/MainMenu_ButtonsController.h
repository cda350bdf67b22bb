#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/MainMenu_FunctionalButton.h"
#include "menu/PopUp_Controller.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PopUp_ParentLock;
class PopUp_RateApp;

// The menu's functional buttons: shows those of the edition, runs what each does, and keeps every
// link behind the parental gate. Nothing here opens an address without a right answer at the gate.
class MainMenu_ButtonsController : public engine::Component {
public:
    using RateTemplate = std::function<PopUp_RateApp*()>;
    using ParentLockTemplate = std::function<PopUp_ParentLock*()>;

    // Set in the scene.
    RateTemplate prefab_PopUpRate;
    ParentLockTemplate prefab_PopUpParentLock;
    // In their left-to-right order.
    std::vector<engine::Ref<MainMenu_FunctionalButton>> list_Buttons;
    // The tray in a corner that holds the buttons leading through the gate, each placed on it in the
    // scene; it goes when none of them shows. Null: every button is spread along the bottom.
    engine::Ref<engine::GameObject> grownUpCorner;
    // The makers' addresses: settings of the build, never taken from outside the program.
    std::string supportMail;
    std::string facebookPage;
    std::string vkPage;

    // The rate prompt; its rate answer leads through the gate to the store's rating page. It does not
    // check whether another window is open.
    void Rate();
    // The gate, unless a window is open or the gate waits after wrong answers; `action` runs after a
    // right answer. With `duringRest` a gate asked for in the rest opens too, showing the rest's clock
    // until it asks its question. Returns whether the gate opened.
    bool ShowPopUpParentLock(PopUp_Controller::actionPopUpEvent action, bool duringRest = false);
    // What a released functional button does.
    void OnButtonClick(ButtonsMain* button);
    // The first button of that type, or null.
    MainMenu_FunctionalButton* GetButtonByType(MainMenu_FunctionalButton::BUTTON_TYPE type) const;
    // Escapes text for a link as form data is escaped, then writes every "+" as "%20".
    static std::string MyEscapeURL(const std::string& url);
    // The feedback mail link.
    std::string MailLink() const;

    // After a level was chosen nothing here may be enabled again.
    void SetMenuLeaving() { isMenuLeaving = true; }

protected:
    void Start() override;
    void Update() override;

private:
    void Allign();
    void OnMusic(MainMenu_FunctionalButton* button);
    void OnRateParentCheck(PopUp_Controller* popup);

    bool wasWaiting = false;
    bool isMenuLeaving = false;
};
