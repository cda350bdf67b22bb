// King of the hill at its busiest: microbes coming without end along all three paths, a dozen or
// more on the hill walking, jumping and throwing dirt at the cowboy, and a child tapping one every
// two thirds of a second, so a hand turns and fires and a burst flies. Per frame: the engine step
// and collecting what to draw, without the driver's drawing. Reports p50 and p99 of the frame,
// the microbes on the hill and the heap allocations per warm frame.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FrameSampler.h"
#include "games/HillsKing/HillsKing_General.h"
#include "games/HillsKing/HillsKing_Microbe.h"
#include "games/HillsKing/HillsKing_MicrobeController.h"
#include "platform/backend/sdl/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// Below this many microbes on the hill nobody taps, so the crowd builds up and stays.
constexpr std::size_t kCrowd = 12;
constexpr int kTapEvery = 40;

void BM_HillsKingCrowdFrame(benchmark::State& state) {
    auto app = StartBenchScene(HillsKing_General::kSceneName);
    auto* game = InScene<HillsKing_General>();
    HillsKing_MicrobeController* microbes = game ? game->script_HillsKing_MicrobeController.Get() : nullptr;
    if (!app || !microbes) {
        state.SkipWithError("the hill scene did not come up");
        return;
    }
    microbes->maxMicrobeCount = 1 << 30;
    // The landing, the revolvers drawn, and twenty seconds of microbes coming.
    for (int i = 0; i < 60 * 24; ++i) app->RunFrame();
    if (microbes->List_Microbe().size() < kCrowd) {
        state.SkipWithError("the crowd did not build up");
        return;
    }
    FrameSampler sampler;
    long long frames = 0;
    double onHill = 0.0;
    Vec2 tapAt;
    for (auto _ : state) {
        // A tap on the microbe standing longest, a press frame and a release frame.
        const std::vector<HillsKing_Microbe*> live = microbes->List_Microbe();
        if (frames % kTapEvery == 0 && live.size() >= kCrowd) {
            for (HillsKing_Microbe* m : live) {
                if (m->CurrentState() != HillsKing_Microbe::STATE::stay) continue;
                tapAt = Camera::Main()->WorldToScreenPoint(m->BonePosition("Body")).XY();
                const Vec2 at = tapAt;
                app->QueueInput([at] {
                    Input::FeedMouseMove(at);
                    Input::FeedMouseButton(0, true, at);
                });
                break;
            }
        } else if (frames % kTapEvery == 1) {
            const Vec2 at = tapAt;
            app->QueueInput([at] { Input::FeedMouseButton(0, false, at); });
        }
        sampler.Frame(*app);
        onHill += static_cast<double>(live.size());
        ++frames;
    }
    sampler.Report(state, *app);
    if (frames > 0) state.counters["microbes"] = onHill / static_cast<double>(frames);
}
BENCHMARK(BM_HillsKingCrowdFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
