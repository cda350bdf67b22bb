// Find the item at its busiest: six dressed teeth, six pictures, one of them dragged to and fro
// over the teeth, the teeth chewing. Per frame: our own code, the engine step (components, tweens,
// bone animations, the touch dispatcher) and collecting and sorting what to draw, without the
// driver's drawing. Reports p50 and p99 of the frame and the heap allocations per warm frame.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "FrameSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "games/FindItem/FindItem_General.h"
#include "games/Games_GeneralItem.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

std::unique_ptr<Application> StartBusyFindItem() {
    auto app = StartBenchScene(FindItem_General::kSceneName);
    if (!app) return nullptr;
    Games_General* game = InScene<Games_General>();
    if (!game) return nullptr;
    // The hardest round: six teeth (drawn again until the count is six).
    game->levelDifficult = 3;
    do {
        game->CancelInvoke();  // the layout of the round drawn before
        game->StartGame();
    } while (game->List_Teeths().size() != 6);
    // Until the six pictures have risen to their places.
    for (int i = 0; i < 60 * 20; ++i) {
        app->RunFrame();
        const auto items = game->List_Items();
        if (items.size() == 6 &&
            std::all_of(items.begin(), items.end(), [](const Games_GeneralItem* it) {
                return std::abs(it->Owner()->Position().y - it->ShowPos().y) < 0.01f;
            })) {
            break;
        }
    }
    return app;
}

Vec2 Screen(const Vec3& world) { return Camera::Main()->WorldToScreenPoint(world).XY(); }

void BM_FindItemBusiestFrame(benchmark::State& state) {
    auto app = StartBusyFindItem();
    Games_General* game = InScene<Games_General>();
    if (!app || !game || game->List_Items().size() != 6) {
        state.SkipWithError("the busy round did not come up");
        return;
    }
    // One picture taken up; the finger then sweeps over the teeth, opening mouth after mouth.
    const Vec2 grab = Screen(game->List_Items().front()->Owner()->Position());
    app->QueueInput([grab] {
        Input::FeedMouseMove(grab);
        Input::FeedMouseButton(0, true, grab);
    });
    app->RunFrame();
    const std::vector<Teeth_General*> teeth = game->List_Teeths();
    const float left = Screen(teeth.front()->Owner()->Position()).x, right = Screen(teeth.back()->Owner()->Position()).x;
    const float y = Screen(teeth.front()->script_Teeth_Skin->selfAnim->WorldBounds().center).y;

    FrameSampler sampler;
    long long frames = 0, mouths = 0;
    for (auto _ : state) {
        // 1. The finger moves (a sweep of four seconds each way); 2. every tooth but the one
        // under the picture chews; 3. one frame: the engine step and the draw list.
        const float phase = static_cast<float>(frames % 480) / 240.0f;
        const float x = left + (right - left) * (phase < 1.0f ? phase : 2.0f - phase);
        app->QueueInput([x, y] { Input::FeedMouseMove({x, y}); });
        if (frames % 40 == 0) {
            for (Teeth_General* t : teeth) {
                if (t->script_Teeth_Action->CurrentAction() != Teeth_Action::ACTION_TYPE::mouth_open) {
                    LimbwiseController::PlayAnimation(t->script_Teeth_Skin->selfAnim.Get(), "Eat");
                }
            }
        }
        // The first second warms up (pools, caches and vectors reach their size).
        sampler.Frame(*app, frames >= 60);
        for (const Teeth_General* t : teeth) mouths += t->script_Teeth_Action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open;
        ++frames;
    }
    // Frames in which nothing new happens (no mouth opens or closes, no face or clip changes)
    // allocate nothing; the others allocate for the clip names and tweens of what starts.
    sampler.Report(state, *app);
    state.counters["frames_mouth_open"] = static_cast<double>(mouths);
}
BENCHMARK(BM_FindItemBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
