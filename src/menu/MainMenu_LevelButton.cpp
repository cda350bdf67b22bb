/*
 * Dresses a level button with a tooth when it starts, then turns a completed press into a call
 * that hands the button itself to its listener. The tooth reference stays null if the template is
 * missing or makes nothing, so users must check it. Scrolling cancels a press through a separate
 * path.
 */
#include "menu/MainMenu_LevelButton.h"

#include "app/Loading_General.h"
#include "menu/PopUp_Controller.h"
#include "platform/core/Random.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void MainMenu_LevelButton::StartHook() {
    ButtonsMain::StartHook();
    if (!prefab_FaceTeeth) return;
    Teeth_General* tooth = prefab_FaceTeeth(Owner());
    if (!tooth) return;
    script_SelfTeeth = tooth;
    SpriteTexturesController::ChangeMaterials(tooth->Owner());
    GameObject* o = tooth->Owner();
    // Parented first, so the marker's local values below are applied relative to this button.
    o->SetParent(Owner(), false);
    if (const GameObject* marker = facePosGO.Get()) {
        o->SetLocalScale(marker->LocalScale());
        o->SetLocalPosition(marker->LocalPosition());
        o->SetLocalEulerAngles(marker->LocalEulerAngles());
    }
    Teeth_Skin::SEX_TYPE sex = curSex;
    if (sex == Teeth_Skin::SEX_TYPE::COUNT) {
        // A draw of 51 picks the first, 50 the second.
        sex = Random::Range(0, 100) > 50 ? Teeth_Skin::SEX_TYPE::famale : Teeth_Skin::SEX_TYPE::male;
    }
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->SetCurrentSex(sex);
    // The menu's teeth never jump by themselves.
    if (Teeth_Action* action = tooth->script_Teeth_Action.Get()) action->SetIsCanJump(false);
}

void MainMenu_LevelButton::touchUp() {
    // Only a press that began on this button can start its game: a finger that lands elsewhere and
    // slides onto it is not a choice.
    const bool pressedHere = isTouchDown;
    // The press flag is read beforehand because the base handling may change it.
    ButtonsMain::touchUp();
    if (!pressedHere || isDisable || PopUp_Controller::isPopUpOpen()) return;
    if (OnButtonClick) {
        // The copy keeps the callable alive if the handler replaces OnButtonClick while running.
        const actionLevelButton click = OnButtonClick;
        click(this);
    }
}

// Bypasses touchUp above, so OnButtonClick cannot run; the menu calls this on unpressed buttons
// too.
void MainMenu_LevelButton::DeselectButton() { ButtonsMain::touchUpOutside(); }

void MainMenu_LevelButton::DescribeState(State& out) const {
    ButtonsMain::DescribeState(out);
    out.emplace_back("level", Loading_General::GamesLevelToString(selfLevel));
}
