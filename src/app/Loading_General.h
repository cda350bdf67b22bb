#pragma once

#include <memory>
#include <string>

#include "app/GAMES_LEVEL.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"

// The loading scene: loads the chosen level in the background and shows it no
// sooner than 2 s after the loading scene started.
class Loading_General : public engine::Component {
public:
    static constexpr const char* kSceneName = "Loading";

    // The level to load next; written by the menu and the mini-game frame before they load "Loading".
    static GAMES_LEVEL& loadingLevel();
    // The level loaded last time.
    static GAMES_LEVEL& prevLoadingLevel();

    std::shared_ptr<engine::AsyncOperation> operation;
    float timeBegin = 0.0f;

    // The scene name of a level; anything outside the table is "Menu".
    static std::string GamesLevelToString(GAMES_LEVEL level);
    // Makes the loading scene's objects.
    static void BuildScene();

    // Does what OnChangeSceneStart does; nothing in the game calls it.
    void ChangeScene();

protected:
    void Start() override;

private:
    void Loading();
    engine::Routine LoadScene();
    void OnChangeSceneStart();
    void CoverAndActivate();
    void ActivateScene();
};
