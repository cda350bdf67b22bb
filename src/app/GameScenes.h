#pragma once

#include "platform/core/SceneManager.h"

namespace app {

// Registers every scene of the game by its name; the program and the tests share it.
void RegisterGameScenes(engine::SceneManager& scenes);

// Run-wide settings that follow the device: the language of texts and voice paths.
void PrepareRun();

// The scene the game starts in.
const char* FirstSceneName();

}  // namespace app
