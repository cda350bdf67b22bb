// Memory and Puzzle at their busiest. Memory: the round of ten houses with a pair flipping open
// and shut now and then and a car on each lane; Puzzle: four teeth growing in, the stones flying
// and the pieces falling, round after round. Per frame: the engine step and collecting what to
// draw, without the driver's drawing.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "FrameSampler.h"

#include <memory>
#include <vector>

#include "games/Memory/Memory_General.h"
#include "games/Memory/Memory_House.h"
#include "games/Pices/Pices_General.h"
#include "input/TouchableObjectController.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {

void BM_MemoryTenHousesFrame(benchmark::State& state) {
    auto app = StartBenchScene(Memory_General::kSceneName);
    auto* game = InScene<Memory_General>();
    if (!app || !game) {
        state.SkipWithError("the memory scene did not come up");
        return;
    }
    // The biggest round: the first round's houses go, ten come.
    game->CancelInvoke();
    for (Memory_House* h : game->List_House()) GameObject::Destroy(h->Owner());
    game->list_House.clear();
    game->script_TouchableObjectController->RemoveAllWatchObject();
    game->levelDifficult = 3;
    game->StartGame();
    for (int i = 0; i < 60 * 8; ++i) app->RunFrame();  // landed, shown and closed again
    const std::vector<Memory_House*> houses = game->List_House();
    if (houses.size() != 10) {
        state.SkipWithError("the round of ten did not come up");
        return;
    }
    FrameSampler sampler;
    long long frames = 0;
    for (auto _ : state) {
        // Every second two houses of different pairs open, and close again a second later.
        if (frames % 60 == 0) {
            Memory_House* a = houses[static_cast<std::size_t>((frames / 60) % 5) * 2];
            Memory_House* b = houses[(static_cast<std::size_t>((frames / 60) % 5) * 2 + 3) % 10];
            if (!a->IsFlip() && !b->IsFlip()) {
                a->Open();
                b->Open();
                a->Close(1.0f);
                b->Close(1.0f);
            }
        }
        sampler.Frame(*app, frames++ >= 60);
    }
    sampler.Report(state, *app);
}
BENCHMARK(BM_MemoryTenHousesFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_PuzzleStonesAndPiecesFrame(benchmark::State& state) {
    auto app = StartBenchScene(Pices_General::kSceneName);
    Games_General* game = InScene<Games_General>();
    if (!app || !game) {
        state.SkipWithError("the puzzle scene did not come up");
        return;
    }
    game->levelDifficult = 3;
    FrameSampler sampler;
    long long frames = 0;
    for (auto _ : state) {
        // Four teeth a round; each round's first four seconds: growing in, stones, falls, the row.
        if (frames % 240 == 0) {
            game->CancelInvoke();
            game->list_Items.clear();
            game->StartGame();
        }
        sampler.Frame(*app, frames++ >= 240);
    }
    sampler.Report(state, *app);
}
BENCHMARK(BM_PuzzleStonesAndPiecesFrame)->Unit(benchmark::kMillisecond)->Iterations(2400);

}  // namespace
