#include "menu/MainMenu_General.h"

#include "app/CameraFadeController.h"
#include "app/Loading_General.h"
#include "app/SceneChange.h"
#include "app/StoreController.h"
#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "menu/MainMenu_ButtonsController.h"
#include "menu/MainMenu_LevelButton.h"
#include "menu/MainMenu_LevelPanel.h"
#include "menu/PopUp_Controller.h"
#include "menu/PopUp_ParentLock.h"
#include "menu/PopUp_RateApp.h"
#include "menu/UIScrollItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

// The menu starts, in this order:
//   1. the screen cover fades away (slowly after the intro, quickly after a scene change);
//   2. the textures come in for the screen's resolution;
//   3. the scroll list reports to the menu;
//   4. the level buttons below the menu's object report their presses to the menu;
//   5. the panel goes onto the scroll list as its one item, 350 units narrower than the panel;
//   6. a friendly "hi-ya!" greets the child on every visit (a welcome, never a taunt), and the menu
//      music rises from silence over 3 s.
void MainMenu_General::Start() {
    if (CameraFadeController* fade = CameraFadeController::instance) {
        // The intro's slow fade the first time; a scene change's quick one after a game.
        if (Loading_General::prevLoadingLevel() == GAMES_LEVEL::none) {
            fade->FadeOut(this, [this] { OnFadeOutComplete(); });
        } else {
            fade->FadeOut(this, SceneChange::kFadeSeconds, [this] { OnFadeOutComplete(); });
        }
    } else {
        // Started on its own (a developer's --level Menu): no cover to wait for.
        Invoke("OnFadeOutComplete", 0.0f, [this] { OnFadeOutComplete(); });
    }
    SpriteTexturesController::ChangeAllTexturesInScene();

    UIScrollController* scroll = script_ScrollController.Get();
    if (scroll) scroll->OnUIScrollEvent = Guarded(this, [this](UIScrollController::UISCROLL_EVENT e) { OnUIScrollEvent(e); });

    list_LevelButton.clear();
    for (MainMenu_LevelButton* button : Owner()->GetComponentsInChildren<MainMenu_LevelButton>()) {
        list_LevelButton.emplace_back(button);
        button->OnButtonClick = Guarded(this, [this](MainMenu_LevelButton* b) { OnButtonClick(b); });
    }

    const Vec2 screen = UsefulFeatures::CameraSize();
    MainMenu_LevelPanel* panel = script_LevelPanel.Get();
    if (scroll && panel && panel->selfRectSize) {
        const UIRect rect{-screen.x / 2.0f, -screen.y / 2.0f, screen.x, screen.y};
        scroll->SetRectScrollConteiner(rect);
        scroll->SetRectScrollTouch(rect);
        const Vec3 size = panel->selfRectSize->WorldBounds().Size();
        scroll->AddItems(1, {size.x - kPanelOverhang, size.y});
        if (UIScrollItem* item = scroll->GetItemsList().empty() ? nullptr : scroll->GetItemsList().front()) {
            item->SetChildObj(panel->Owner());
            panel->Owner()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            item->SetChildComponent(panel);
        }
        scroll->SetIsScrollEnable(true);
    }

    AudioController* audio = AudioController::Instance();
    audio->PlaySoundEffect(SOUND_TYPE::GREETING);
    audio->PlayMusic(kMusic, 1.0f);
    audio->SetVolume(MUSIC_TYPE::ALL, 0.0f);
    audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 3.0f, 0.0f);
}

void MainMenu_General::Update() {
    // The back key with no window open: a small child at the keyboard must not end the game by
    // accident, so a grown-up answers the gate first. (Closing the window still quits at once.)
    // In the gate's rest after wrong answers the key has no button to show the clock on, so the gate
    // opens with the clock and asks once the rest is over: the grown-up can still leave.
    if (isLevelChosen || PopUp_Controller::isPopUpOpen()) return;
    if (!Input::GetKeyDown(Key::Escape)) return;
    if (MainMenu_ButtonsController* buttons = script_MainMenu_ButtonsController.Get()) {
        buttons->ShowPopUpParentLock(
            [](PopUp_Controller*) {
                Log::Info("The grown-up asked to leave: the program ends");
                Engine::Current().RequestQuit();
            },
            true);
    }
}

void MainMenu_General::OnButtonClick(MainMenu_LevelButton* button) {
    if (!button || button->selfLevel == GAMES_LEVEL::none) return;
    const UIScrollController* scroll = script_ScrollController.Get();
    if (scroll && scroll->IsScrolling()) return;
    if (isLevelChosen) return;
    isLevelChosen = true;
    if (Teeth_General* tooth = button->Script_SelfTeeth()) {
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->SetEmotion(Teeth_Skin::EMOTION_TYPE::happy_without_jump);
    }
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUTTON);
    // A level press is final: nothing else in the menu can be pressed until the scene goes.
    for (const Ref<MainMenu_LevelButton>& b : list_LevelButton) {
        if (b) b->SetIsDisable(true);
    }
    if (MainMenu_ButtonsController* buttons = script_MainMenu_ButtonsController.Get()) {
        buttons->SetMenuLeaving();
        for (const Ref<MainMenu_FunctionalButton>& b : buttons->list_Buttons) {
            if (b) b->SetIsDisable(true);
        }
    }
    if (UIScrollController* list = script_ScrollController.Get()) list->SetIsScrollEnable(true);
    Loading_General::loadingLevel() = button->selfLevel;
    SceneChange::Leave(this, [this] { ActivateScene(); });
}

void MainMenu_General::OnUIScrollEvent(UIScrollController::UISCROLL_EVENT eventType) {
    // A drag that began on a level button lets go of it without a click.
    if (eventType != UIScrollController::UISCROLL_EVENT::scrollBegin) return;
    for (const Ref<MainMenu_LevelButton>& b : list_LevelButton) {
        if (b) b->DeselectButton();
    }
}

// Each arrival in the menu counts once towards the rating prompt (not in the zumbly edition, and
// not while the gate waits after wrong answers: the prompt's answer would lead to a closed gate).
void MainMenu_General::OnFadeOutComplete() {
    if (StoreController::StoreType() == StoreController::zumbly) return;
    if (PopUp_Controller::isPopUpOpen() || PopUp_ParentLock::IsLocked()) return;
    if (PopUp_RateApp::IsRateNow()) {
        if (MainMenu_ButtonsController* buttons = script_MainMenu_ButtonsController.Get()) buttons->Rate();
    }
}

void MainMenu_General::ActivateScene() { Engine::Current().Scenes().LoadScene(Loading_General::kSceneName); }

void MainMenu_General::DescribeState(State& out) const {
    out.emplace_back("levelChosen", isLevelChosen ? "true" : "false");
    out.emplace_back("popUpOpen", PopUp_Controller::isPopUpOpen() ? "true" : "false");
    out.emplace_back("gateWaits", PopUp_ParentLock::IsLocked() ? "true" : "false");
}
