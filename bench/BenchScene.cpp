/*
 * Starts an Application without a window, loads the named scene and runs two frames before handing
 * it over, with its data kept in a temporary folder that the process creates once and shares
 * between benchmarks.
 */
#include "BenchScene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameScenes.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

const std::string& BenchDataDir() {
    // Never destroyed: the clean-up at exit runs after the statics' destructors.
    static const std::string* const dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "grinwick-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on pattern holds the real folder's path.
        if (!::mkdtemp(pattern.data())) {
            std::perror("grinwick bench: cannot make a data folder");
            std::exit(1);
        }
        // Registered once, inside the one-time initialiser; by exit dir is set, so the handler's
        // call just returns it. The error_code overload reports a failed removal without throwing.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(BenchDataDir(), ignored);
        });
        return new std::string(pattern);
    }();
    return *dir;
}

std::unique_ptr<engine::Application> StartBenchScene(const char* scene, bool draw) {
    engine::Log::SetEcho(false);
    // Seeded before Start and the scene's building, so random draws in either repeat from run to
    // run.
    engine::Random::Seed(3);
    auto app = std::make_unique<engine::Application>();
    engine::Application::Options options;
    options.headless = true;
    options.drawEveryFrame = draw;
    options.assetDir = GRINWICK_DEFAULT_ASSET_DIR;
    options.dataDir = BenchDataDir();
    std::string error;
    if (!app->Start(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return nullptr;
    }
    // Reset before the scene loads, so it is built from a default layout.
    RunState::Current().layout = {};
    app::RegisterGameScenes(app->GetEngine().Scenes());
    app->GetEngine().Scenes().LoadScene(scene);
    app->RunFrame();  // the scene is built
    app->RunFrame();  // its components have started
    return app;
}
