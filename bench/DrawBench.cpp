// Drawing 2,000 atlas sprites, rotated, tinted and alpha-blended, through the OpenGL renderer
// (SDL's offscreen driver, Mesa): the whole frame, and the part that is ours (collecting and
// sorting what to draw).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BenchScene.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureAtlas.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {

std::unique_ptr<Application> StartWith2000Sprites(bool drawEveryFrame) {
    Log::SetEcho(false);
    auto app = std::make_unique<Application>();
    Application::Options options;
    options.headless = true;
    options.drawEveryFrame = drawEveryFrame;
    options.assetDir = GRINWICK_DEFAULT_ASSET_DIR;
    options.dataDir = BenchDataDir();
    std::string error;
    if (!app->Start(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return nullptr;
    }
    app->GetEngine().Scenes().Register("Sprites", [] {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetPosition({0, 0, -100});
        eye->AddComponent<Camera>();
        auto effects = TextureAtlas::Load("effects");
        const char* names[] = {"star", "bubble", "sparkle", "confetti"};
        for (int i = 0; i < 2000; ++i) {
            GameObject* o = GameObject::Create("s");
            o->SetPosition({Random::Range(-640.0f, 640.0f), Random::Range(-380.0f, 380.0f), Random::Range(-5.0f, 5.0f)});
            o->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
            auto* sprite = o->AddComponent<AtlasSprite>();
            sprite->Set(effects, names[i % 4]);
            sprite->SetColor({Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), 1.0f, Random::Range(0.5f, 1.0f)});
        }
    });
    app->GetEngine().Scenes().LoadScene("Sprites");
    app->RunFrame();
    SpriteTexturesController::ChangeAllTexturesInScene();
    app->RunFrame();
    return app;
}

// Ours: every sprite's quad into the draw list, sorted back to front.
void BM_Collect2000Sprites(benchmark::State& state) {
    auto app = StartWith2000Sprites(false);
    if (!app) {
        state.SkipWithError("no headless renderer");
        return;
    }
    DrawList list;
    for (auto _ : state) {
        RenderSystem::Get().Collect(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["quads"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_Collect2000Sprites)->Unit(benchmark::kMicrosecond);

// The whole frame: the engine step, collecting, converting to pixels, SDL's geometry calls and
// the driver drawing and presenting.
void BM_DrawFrame2000Sprites(benchmark::State& state) {
    auto app = StartWith2000Sprites(true);
    if (!app) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) app->RunFrame();
}
BENCHMARK(BM_DrawFrame2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
