#pragma once

#include <vector>

#include "audio/SoundTypes.h"
#include "menu/UIScrollController.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"

class MainMenu_ButtonsController;
class MainMenu_LevelButton;
class MainMenu_LevelPanel;

// The menu scene "Menu": the child's home. It shows one button per mini-game on a wide panel the
// child drags sideways, fades the menu music in, asks for a rating now and then, and starts the
// chosen mini-game through the loading scene. On a desktop the back key (Escape) with no window
// open asks the parental gate before the program ends.
class MainMenu_General : public engine::Component, public engine::Inspectable {
public:
    static constexpr const char* kSceneName = "Menu";
    // The music the menu starts (and its loading decodes beforehand).
    static constexpr MUSIC_TYPE kMusic = MUSIC_TYPE::MAIN_MENU;
    // The name under which the panel's scroll position is kept for the run.
    static constexpr const char* kScrollName = "MainMenu_Levels";
    // How much narrower than the panel its list item is: the panel's ends reach past the screen's
    // edges at either end of the scroll.
    static constexpr float kPanelOverhang = 350.0f;

    // Set in the scene.
    engine::Ref<UIScrollController> script_ScrollController;
    engine::Ref<MainMenu_LevelPanel> script_LevelPanel;
    engine::Ref<MainMenu_ButtonsController> script_MainMenu_ButtonsController;
    // Filled when the menu starts: the level buttons active then, in hierarchy order.
    std::vector<engine::Ref<MainMenu_LevelButton>> list_LevelButton;

    // Makes the menu scene's objects.
    static void BuildScene();

    void OnButtonClick(MainMenu_LevelButton* button);
    void OnUIScrollEvent(UIScrollController::UISCROLL_EVENT eventType);
    void OnFadeOutComplete();
    void ActivateScene();

    void DescribeState(State& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    bool isLevelChosen = false;
};
