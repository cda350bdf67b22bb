// Heap allocations of every warm frame, in every scene of the game: the intro, the loading scene,
// the menu and each level of the level table, left alone (nobody touches the screen), first
// without drawing and then drawing every frame as a window does. A warm frame is one after the
// scene's first seconds (its pools, caches and buffers at their size) in which nothing new comes
// to life: no object and no tween is made. Such a frame must allocate nothing in our code; the
// program prints a line per scene and ends with status 1 when one did.
//
//     build/dev/bench/frame_allocations [--warmup SECONDS] [--seconds SECONDS] [--scene NAME]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchScene.h"
#include "app/GameScenes.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/AllocationCount.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/TweenSystem.h"

namespace {

struct SceneFigures {
    int frames = 0;          // warm frames measured
    int busy = 0;            // frames in which something new came to life (not judged)
    int allocating = 0;      // warm frames that allocated
    long long allocations = 0;
    long long worst = 0;
    int worstFrame = -1;     // counted from the scene's start
    bool left = false;       // the scene went on to another before the time was up
};

SceneFigures Measure(const std::string& scene, bool draw, int warmupFrames, int frames) {
    SceneFigures f;
    auto app = StartBenchScene(scene.c_str(), draw);
    if (!app) {
        f.left = true;
        return f;
    }
    engine::SceneManager& scenes = app->GetEngine().Scenes();
    for (int i = 0; i < warmupFrames + frames; ++i) {
        const std::uint64_t objects = engine::ObjectRegistry::Changes();
        const std::uint64_t tweens = engine::TweenSystem::Get().MadeCount() + engine::TweenSystem::Get().EndedCount();
        const std::uint64_t starts = app->GetEngine().StartedCount();
        const long long before = BenchAllocations();
        app->RunFrame();
        const long long n = BenchAllocations() - before;
        if (scenes.ActiveSceneName() != scene) {
            f.left = true;
            break;
        }
        if (i < warmupFrames) continue;
        // Objects, components and tweens are made with their callbacks; a component's start, a
        // delayed call, a routine or a tween's end begins whatever it begins: such a frame may
        // allocate for what is new.
        if (engine::ObjectRegistry::Changes() != objects ||
            engine::TweenSystem::Get().MadeCount() + engine::TweenSystem::Get().EndedCount() != tweens ||
            app->GetEngine().StartedCount() != starts) {
            ++f.busy;
            continue;
        }
        ++f.frames;
        if (n == 0) continue;
        ++f.allocating;
        f.allocations += n;
        if (n > f.worst) {
            f.worst = n;
            f.worstFrame = i + 2;  // the two start-up frames of StartBenchScene
        }
    }
    return f;
}

std::vector<std::string> GameSceneNames() {
    // The table of scenes the game itself registers, read from a throwaway manager.
    engine::Application probe;
    engine::Application::Options options;
    options.headless = true;
    options.assetDir = GRINWICK_DEFAULT_ASSET_DIR;
    options.dataDir = BenchDataDir();
    std::string error;
    if (!probe.Start(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return {};
    }
    app::RegisterGameScenes(probe.GetEngine().Scenes());
    return probe.GetEngine().Scenes().RegisteredNames();
}

}  // namespace

int main(int argc, char** argv) {
    double warmup = 2.0, seconds = 6.0;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--warmup") && i + 1 < argc) {
            warmup = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--warmup SECONDS] [--seconds SECONDS] [--scene NAME]\n", argv[0]);
            return 2;
        }
    }
    if (!engine::AllocationsCounted()) {
        std::printf("allocations are not counted in this build (the sanitizers own operator new)\n");
        return 0;
    }
    const std::vector<std::string> names = only.empty() ? GameSceneNames() : std::vector<std::string>{only};
    if (names.empty()) return 1;
    const int warmupFrames = static_cast<int>(warmup * 60.0), frames = static_cast<int>(seconds * 60.0);
    int failures = 0;
    std::printf("%-12s %-7s %6s %6s %10s %12s %12s  %s\n", "scene", "drawn", "warm", "busy", "allocating",
                "allocations", "worst(frame)", "");
    for (const std::string& name : names) {
        for (const bool draw : {false, true}) {
            // A scene that moves on by itself (the loading scene after its two seconds) is measured
            // again with a shorter warm-up until some of its frames are warm.
            int sceneWarmup = warmupFrames;
            SceneFigures f = Measure(name, draw, sceneWarmup, frames);
            while (f.left && f.frames == 0 && sceneWarmup > 15) {
                sceneWarmup /= 2;
                f = Measure(name, draw, sceneWarmup, frames);
            }
            char worst[32] = "-";
            if (f.worstFrame >= 0) std::snprintf(worst, sizeof worst, "%lld(%d)", f.worst, f.worstFrame);
            std::printf("%-12s %-7s %6d %6d %10d %12lld %12s  %s\n", name.c_str(), draw ? "yes" : "no", f.frames, f.busy,
                        f.allocating, f.allocations, worst, f.left ? "(left the scene before the end)" : "");
            if (f.allocating > 0) ++failures;
        }
    }
    std::fflush(stdout);
    if (failures > 0) {
        std::printf("FAILED: %d scene runs allocated in a warm frame\n", failures);
        return 1;
    }
    std::printf("no warm frame allocated\n");
    return 0;
}
