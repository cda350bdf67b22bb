#pragma once

#include "platform/core/SceneManager.h"

namespace app {

// Registers every scene of the game by its name: the start-up scenes, every level of the level
// table that has a builder and the game scenes without a level (app/GameLevels.h). The program and the tests share it; the developer
// scenes register apart (dev/DevScenes.h).
void RegisterGameScenes(engine::SceneManager& scenes);

// Run-wide settings that follow the device: the language of texts and voice paths.
void PrepareRun();

// The scene the game starts in.
const char* FirstSceneName();

}  // namespace app
