// The main thread's CPU in the frames of a scene switch, as a child meets them: the menu to a game
// through the loading scene, and a game to the next one the same way. The whole program runs
// headless (no drawing; SDL's silent dummy sound driver, so the mixer's work is real). The frame
// that builds the new scene is the one a child would see stall.
//
// One iteration per run: the clip and texture caches live for the whole process, so a second switch
// in the same process would measure warm caches, not a first visit. Compare runs side by side.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "BenchScene.h"
#include "app/GAMES_LEVEL.h"
#include "app/Loading_General.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Switch {
    double maxMs = 0;       // the slowest frame from the request until the new scene has started
    double buildMs = 0;     // the frame that built the new scene
    double startMs = 0;     // the slowest of the three after it (its components start, its music)
    std::uint64_t decodes = 0;  // mixer decodes on the main thread over the whole switch
    bool arrived = false;
};

// Leaves the current scene for `level` through the loading scene, as the menu and the games do.
Switch SwitchTo(engine::Application& app, GAMES_LEVEL level, const std::string& scene) {
    Switch s;
    engine::SceneManager& scenes = app.GetEngine().Scenes();
    const std::uint64_t decodes = engine::AudioClip::Decodes();
    Loading_General::loadingLevel() = level;
    scenes.LoadScene(Loading_General::kSceneName);
    int after = -1;  // frames left to measure once the scene is there
    for (int frame = 0; frame < 60 * 10 && after != 0; ++frame) {
        const bool before = scenes.ActiveSceneName() == scene;
        const double start = ThreadCpuMs();
        app.RunFrame();
        const double ms = ThreadCpuMs() - start;
        s.maxMs = std::max(s.maxMs, ms);
        if (!before && scenes.ActiveSceneName() == scene) {
            s.buildMs = ms;
            s.arrived = true;
            after = 3;  // its Start runs in the next frame
        } else if (after > 0) {
            s.startMs = std::max(s.startMs, ms);
            --after;
        }
    }
    s.decodes = engine::AudioClip::Decodes() - decodes;
    return s;
}

void Report(benchmark::State& state, const Switch& s, const char* prefix) {
    state.counters[std::string(prefix) + "max_ms"] = s.maxMs;
    state.counters[std::string(prefix) + "build_ms"] = s.buildMs;
    state.counters[std::string(prefix) + "start_ms"] = s.startMs;
    state.counters[std::string(prefix) + "decodes"] = static_cast<double>(s.decodes);
}

// The menu (as the intro leaves it) to FindItem, then FindItem to Clean.
void BM_SceneSwitchFrames(benchmark::State& state) {
    for (auto _ : state) {
        auto app = StartBenchScene("Menu");
        if (!app) {
            state.SkipWithError("the program did not start");
            return;
        }
        for (int i = 0; i < 30; ++i) app->RunFrame();  // the menu settles
        const Switch toGame = SwitchTo(*app, GAMES_LEVEL::FindItem, "FindItem");
        for (int i = 0; i < 60; ++i) app->RunFrame();
        const Switch toNext = SwitchTo(*app, GAMES_LEVEL::Clean, "Clean");
        if (!toGame.arrived || !toNext.arrived) {
            state.SkipWithError("a switch did not arrive");
            return;
        }
        Report(state, toGame, "menu_game_");
        Report(state, toNext, "game_game_");
    }
}
BENCHMARK(BM_SceneSwitchFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
