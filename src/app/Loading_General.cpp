#include "app/Loading_General.h"

#include "app/RunState.h"
#include "app/SceneChange.h"
#include "audio/AudioController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

using namespace engine;

GAMES_LEVEL& Loading_General::loadingLevel() { return RunState::Current().flow.loadingLevel; }
GAMES_LEVEL& Loading_General::prevLoadingLevel() { return RunState::Current().flow.prevLoadingLevel; }

std::string Loading_General::GamesLevelToString(GAMES_LEVEL level) {
    // The scenes by level, FindItem (0) to Menu (11); the level table names the same scenes.
    static constexpr const char* kScenes[] = {"FindItem", "Clean", "Trash", "Beach",  "Suits", "HillsKing",
                                              "ExtraItem", "Image", "Pices", "Memory", "Menu",  "Menu"};
    const auto i = static_cast<std::uint32_t>(level);
    return i < std::size(kScenes) ? kScenes[i] : "Menu";
}

void Loading_General::Start() {
    SceneChange::Arrive(this);
    Loading();
    timeBegin = Time::FixedTime();
}

void Loading_General::Loading() {
    if (loadingLevel() == GAMES_LEVEL::COUNT) {
        // After the last level: the first one when coming from the menu (or the very start), else the menu.
        loadingLevel() = (prevLoadingLevel() == GAMES_LEVEL::none || prevLoadingLevel() == GAMES_LEVEL::Menu)
                           ? GAMES_LEVEL::FindItem
                           : GAMES_LEVEL::Menu;
    }
    prevLoadingLevel() = loadingLevel();
    StartRoutine(LoadScene());
}

Routine Loading_General::LoadScene() {
    SceneManager& scenes = Engine::Current().Scenes();
    std::string scene = GamesLevelToString(loadingLevel());
    if (!scenes.IsRegistered(scene)) {
        // A level whose scene this build does not have yet: the child goes back to the menu rather
        // than waiting for ever on this screen.
        Log::Info("Level scene '" + scene + "' is not built yet; going back to the menu");
        loadingLevel() = prevLoadingLevel() = GAMES_LEVEL::Menu;
        scene = GamesLevelToString(GAMES_LEVEL::Menu);
    }
    operation = scenes.LoadSceneAsync(scene);
    if (!operation) co_return;
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < 0.9f) co_await NextFrame{};
    OnChangeSceneStart();
    while (!operation->IsDone()) co_await NextFrame{};
}

void Loading_General::OnChangeSceneStart() {
    AudioController::Instance()->StopAll();
    // The level comes out of the cover no sooner than 2 s after this scene began: the fade to the
    // cover starts early enough to end there.
    const float remaining = timeBegin + 2.0f - SceneChange::kFadeSeconds - Time::FixedTime();
    if (remaining <= 0.0f) {
        CoverAndActivate();
    } else {
        Invoke("CoverAndActivate", remaining, [this] { CoverAndActivate(); });
    }
}

void Loading_General::CoverAndActivate() {
    SceneChange::Leave(this, [this] { ActivateScene(); });
}

void Loading_General::ChangeScene() { OnChangeSceneStart(); }

void Loading_General::ActivateScene() {
    if (operation) operation->SetAllowSceneActivation(true);
}
