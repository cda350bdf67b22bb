// The dragging games at their busiest. Clean: the brush scrubbing across the six teeth with foam
// and bubbles, the dirt coming off, microbes jumping out and running off. Trash: food falling all the time, one piece held and
// swept between the tooth and the bin, the mouth and the lid opening and shutting under it; Beach:
// the swimsuit's pieces at their places, the waves and clouds moving, one piece swept over the
// tooth; Suits: the costumed teeth, one lost piece swept over them, mouth after mouth opening. Per
// frame: the engine step and collecting what to draw, without the driver's drawing. Reports p50
// and p99 of the frame and the heap allocations per warm frame.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "FrameSampler.h"
#include "games/Beach/Beach_General.h"
#include "games/Clean/Clean_General.h"
#include "games/Clean/Clean_Microbe.h"
#include "games/Clean/Clean_MicrobeController.h"
#include "games/Clean/Clean_ToolsController.h"
#include "games/Clean/Clean_ToothBrush.h"
#include "games/Games_GeneralItem.h"
#include "games/Suits/Suits_General.h"
#include "games/Trash/Trash_General.h"
#include "games/Trash/Trash_Product.h"
#include "games/Trash/Trash_Trash.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

Vec2 Screen(const Vec3& world) { return Camera::Main()->WorldToScreenPoint(world).XY(); }

void Grab(Application& app, Vec2 at) {
    app.QueueInput([at] {
        Input::FeedMouseMove(at);
        Input::FeedMouseButton(0, true, at);
    });
    app.RunFrame();
}

// Sweeps the held piece from `a` to `b` and back (four seconds each way) while `each` does the
// game's own business of the frame; the first second is warm-up.
void MeasureSweep(benchmark::State& state, Application& app, Vec2 a, Vec2 b, const std::function<void(long long)>& each) {
    FrameSampler frames;
    long long n = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(n % 480) / 240.0f;
        const Vec2 at = a + (b - a) * (phase < 1.0f ? phase : 2.0f - phase);
        app.QueueInput([at] { Input::FeedMouseMove(at); });
        each(n);
        frames.Frame(app, n >= 60);
        ++n;
    }
    frames.Report(state, app);
}

void BM_TrashFoodFallingFrame(benchmark::State& state) {
    auto app = StartBenchScene(Trash_General::kSceneName);
    auto* game = InScene<Trash_General>();
    if (!app || !game) {
        state.SkipWithError("the trash scene did not come up");
        return;
    }
    // Pieces in the air, then the one nearest the middle of the view taken up (one at an edge
    // may be gone before the finger is there).
    for (int i = 0; i < 60 * 5; ++i) app->RunFrame();
    std::vector<Trash_Product*> products = game->List_products();
    std::erase_if(products, [](Trash_Product* p) { return !p->isCatchable; });
    if (products.empty()) {
        state.SkipWithError("no food fell");
        return;
    }
    Trash_Product* middle = *std::min_element(products.begin(), products.end(), [](Trash_Product* p, Trash_Product* q) {
        return std::abs(p->Owner()->Position().y) < std::abs(q->Owner()->Position().y);
    });
    Grab(*app, Screen(middle->Owner()->Position()));
    // At the height of the tooth's mouth, across to the bin and back.
    const Vec2 tooth = Screen(game->script_Teeth_General->script_Teeth_Skin->selfAnim->WorldBounds().center);
    const Vec2 bin{Screen(game->script_Trash_Trash->Owner()->Position()).x, tooth.y};
    // The food never runs out while measured.
    MeasureSweep(state, *app, tooth, bin, [game](long long) { game->productCount = 0; });
}
BENCHMARK(BM_TrashFoodFallingFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

// The first piece that is not yet on the tooth, held, swept between where it lies and `to`.
void SweepFirstItem(benchmark::State& state, Application& app, Games_General& game, Vec2 to) {
    const std::vector<Games_GeneralItem*> items = game.List_Items();
    if (items.empty()) {
        state.SkipWithError("no pieces came");
        return;
    }
    const Vec2 from = Screen(items.front()->Owner()->Position());
    Grab(app, from);
    MeasureSweep(state, app, from, to, [](long long) {});
}

void BM_BeachPieceOverToothFrame(benchmark::State& state) {
    auto app = StartBenchScene(Beach_General::kSceneName);
    Games_General* game = InScene<Games_General>();
    if (!app || !game) {
        state.SkipWithError("the beach scene did not come up");
        return;
    }
    // The tooth arrives, the suit falls apart, the tooth is shy and the pieces parade in.
    for (int i = 0; i < 60 * 7; ++i) app->RunFrame();
    const std::vector<Teeth_General*> teeth = game->List_Teeths();
    if (teeth.empty()) {
        state.SkipWithError("no tooth on the beach");
        return;
    }
    SweepFirstItem(state, *app, *game, Screen(teeth.front()->Owner()->Position()));
}
BENCHMARK(BM_BeachPieceOverToothFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_SuitsPieceOverTeethFrame(benchmark::State& state) {
    auto app = StartBenchScene(Suits_General::kSceneName);
    Games_General* game = InScene<Games_General>();
    if (!app || !game) {
        state.SkipWithError("the suits scene did not come up");
        return;
    }
    // The hardest round: as many costumed teeth as the game brings.
    game->levelDifficult = 3;
    game->CancelInvoke();
    game->StartGame();
    for (int i = 0; i < 60 * 5; ++i) app->RunFrame();
    const std::vector<Teeth_General*> teeth = game->List_Teeths();
    if (teeth.empty()) {
        state.SkipWithError("no teeth on the stage");
        return;
    }
    // Over the far tooth: on the way the piece passes over every other one.
    const Vec2 far = Screen(teeth.back()->Owner()->Position());
    SweepFirstItem(state, *app, *game, far);
}
BENCHMARK(BM_SuitsPieceOverTeethFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_CleanBrushingFrame(benchmark::State& state) {
    auto app = StartBenchScene(Clean_General::kSceneName);
    auto* game = InScene<Clean_General>();
    if (!app || !game || !game->script_Clean_ToolsController || !game->script_Clean_MicrobeController) {
        state.SkipWithError("the clean scene did not come up");
        return;
    }
    Clean_ToothBrush* brush = game->script_Clean_ToolsController->script_Clean_ToothBrush.Get();
    Clean_MicrobeController* microbes = game->script_Clean_MicrobeController.Get();
    // Straight to the brushing: the paste on the brush, the brush handed to the round.
    brush->Owner()->SetActive(true);
    brush->Owner()->SetPosition({-300.0f, -200.0f, -8.0f});
    brush->spriteAditional->SetColor(Rgba::White());
    game->AddToothBrush(brush);
    for (int i = 0; i < 60 * 2; ++i) app->RunFrame();
    const std::vector<Teeth_General*> teeth = game->List_Teeths();
    if (teeth.size() < 6) {
        state.SkipWithError("no teeth in the mouth");
        return;
    }
    Grab(*app, Screen(brush->Owner()->Position()));
    // The finger keeps its place on the handle; the head sweeps from the first tooth to the last.
    const Vec3 offset = brush->Owner()->Position() - brush->HeadPosition();
    const Vec2 a = Screen(teeth.front()->script_Teeth_Skin->selfAnim->WorldBounds().center + offset);
    const Vec2 b = Screen(teeth.back()->script_Teeth_Skin->selfAnim->WorldBounds().center + offset);
    // Teeth get dirty again and extra microbes jump out, so the busy moment lasts.
    MeasureSweep(state, *app, a, b, [&teeth, microbes](long long frame) {
        if (frame % 50 == 0) {
            Teeth_Skin* skin = teeth[static_cast<std::size_t>(frame / 50) % teeth.size()]->script_Teeth_Skin.Get();
            skin->DirtySet(5, false, 99.0f);
        }
        if (frame % 40 == 0 && microbes->List_Microbe().size() < 5 && !microbes->list_MicrobePrefabs.empty()) {
            const auto& pair = microbes->list_MicrobePosition[static_cast<std::size_t>(frame / 40) % microbes->list_MicrobePosition.size()];
            if (Clean_Microbe* m = microbes->list_MicrobePrefabs.front()()) m->Show(pair.postionStart->Position(), pair.postionEnd->Position());
        }
    });
}
BENCHMARK(BM_CleanBrushingFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
