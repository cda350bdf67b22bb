#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/GameScenes.h"
#include "app/RunState.h"
#include "platform/core/Random.h"
#include "support/Bench.h"

namespace gamestest {

// How a game's case starts the whole program: the screen, the pointer, a seed of its own and the
// frames it lets run before it looks.
struct GameStart {
    int width = 1280;
    int height = 720;
    bool handheld = false;
    // Negative: the generator as the bench left it.
    std::int64_t seed = -1;
    int frames = 0;
};

// The whole program on the scene of the game controlled by T, from the layout's defaults, which
// it puts back at the end for the next case.
template <class T>
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(const GameStart& start = {}) : bench(start.width, start.height, start.handheld) {
        RunState::Current().layout = {};
        if (start.seed >= 0) engine::Random::Seed(static_cast<std::uint64_t>(start.seed));
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(T::kSceneName);
        if (start.frames > 0) bench.Frames(start.frames);
    }
    ~GameTest() override { RunState::Current().layout = {}; }

    // Throws (the case fails, and the rest go on) once the game has gone: the scene completed.
    T* Game() const { return enginetest::Present<T>(); }

    // Mutable: the helpers that wait for a state are const.
    mutable enginetest::Bench bench;
};

}  // namespace gamestest
