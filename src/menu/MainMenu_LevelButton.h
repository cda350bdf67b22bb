#pragma once

#include <functional>

#include "app/GAMES_LEVEL.h"
#include "input/ButtonsMain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "teeth/Teeth_Skin.h"

class Teeth_General;

// A mini-game's button on the menu's panel, carrying a small tooth dressed to tell what the game is
// about. Its own click (`OnButtonClick`, apart from the base button's) reports the button.
class MainMenu_LevelButton : public ButtonsMain {
public:
    using actionLevelButton = std::function<void(MainMenu_LevelButton*)>;
    // Makes the button's tooth under `parent`, dressed as the template sets it.
    using ToothTemplate = std::function<Teeth_General*(engine::GameObject* parent)>;

    // Runs when the button is released after a press on it, unless it is disabled or a window is open.
    actionLevelButton OnButtonClick;

    // Set in the scene.
    ToothTemplate prefab_FaceTeeth;
    // Where the tooth stands: it takes this marker's local position, scale and rotation.
    engine::Ref<engine::GameObject> facePosGO;
    // `none` makes a button that starts nothing.
    GAMES_LEVEL selfLevel = GAMES_LEVEL::none;
    // `COUNT` picks the sex at random when the button starts.
    Teeth_Skin::SEX_TYPE curSex = Teeth_Skin::SEX_TYPE::COUNT;

    // The tooth made at start; null before.
    Teeth_General* Script_SelfTeeth() const { return script_SelfTeeth.Get(); }

    // Lets go of a press without a click (the press swell is undone).
    void DeselectButton();

    void DescribeState(State& out) const override;

protected:
    void StartHook() override;
    void touchUp() override;

private:
    engine::Ref<Teeth_General> script_SelfTeeth;
};
