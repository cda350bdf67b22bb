// Starts the whole program headless on one scene, for the benchmarks that measure a game at its
// busiest. Null (with the reason on standard error) when the program cannot start.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

// The scene is built and its components have started when this returns; the random generator is
// seeded with 3, so every run meets the same round. `draw` draws every frame through the driver, as
// a window would.
std::unique_ptr<engine::Application> StartBenchScene(const char* scene, bool draw = false);

// A data folder of the benchmarks' own, made fresh on first use and removed when the program ends:
// a scene may write its settings, and a benchmark must never touch the player's own.
const std::string& BenchDataDir();

// The first T on a root object of the running scene (the game's frame), or null.
template <class T>
T* InScene() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    for (const auto& root : engine::Engine::Current().ActiveScene().RootObjects()) {
        if (T* found = root->template GetComponent<T>()) return found;
    }
    return nullptr;
}
