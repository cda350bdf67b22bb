#include "BenchScene.h"

#include <cstdio>
#include <string>

#include "app/GameScenes.h"
#include "app/UsefulFeatures.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

std::unique_ptr<engine::Application> StartBenchScene(const char* scene, bool draw) {
    engine::Log::SetEcho(false);
    engine::Random::Seed(3);
    auto app = std::make_unique<engine::Application>();
    engine::Application::Options options;
    options.headless = true;
    options.drawEveryFrame = draw;
    options.assetDir = GRINWICK_DEFAULT_ASSET_DIR;
    std::string error;
    if (!app->Start(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return nullptr;
    }
    UsefulFeatures::ResetForTests();
    app::RegisterGameScenes(app->GetEngine().Scenes());
    app->GetEngine().Scenes().LoadScene(scene);
    app->RunFrame();  // the scene is built
    app->RunFrame();  // its components have started
    return app;
}
