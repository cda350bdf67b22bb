// King of the hill at its busiest: microbes coming without end along all three paths, a dozen or
// more on the hill walking, jumping and throwing dirt at the cowboy, and a child tapping one every
// two thirds of a second, so a hand turns and fires and a burst flies. Per frame: the engine step
// and collecting what to draw, without the driver's drawing. Reports p50 and p99 of the frame,
// the microbes on the hill and the heap allocations per warm frame.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchAllocations.h"
#include "games/HillsKing/HillsKing_General.h"
#include "games/HillsKing/HillsKing_Microbe.h"
#include "games/HillsKing/HillsKing_MicrobeController.h"
#include "platform/backend/sdl/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"

using namespace engine;

namespace {

// Below this many microbes on the hill nobody taps, so the crowd builds up and stays.
constexpr std::size_t kCrowd = 12;
constexpr int kTapEvery = 40;

void BM_HillsKingCrowdFrame(benchmark::State& state) {
    auto app = StartBenchScene(HillsKing_General::kSceneName);
    auto* game = dynamic_cast<HillsKing_General*>(Games_General::instance);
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
    DrawList list;
    std::vector<double> ms;
    ms.reserve(10000);
    long long frames = 0, allocated = 0, quiet = 0;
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
        const long long before = BenchAllocations();
        const auto start = std::chrono::steady_clock::now();
        app->RunFrame();
        RenderSystem::Get().Collect(list);
        benchmark::DoNotOptimize(list.Commands().data());
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        const long long n = BenchAllocations() - before;
        allocated += n;
        quiet += n == 0;
        onHill += static_cast<double>(live.size());
        ++frames;
    }
    // GRINWICK_BENCH_SHOT=file.png: a picture of the last frame, to see what was measured.
    if (const char* shot = std::getenv("GRINWICK_BENCH_SHOT")) app->Screenshot(shot);
    if (ms.empty()) return;
    const double count = static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["microbes"] = onHill / count;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / count;
    state.counters["frames_without_alloc"] = static_cast<double>(quiet) / count;
    state.counters["draws"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_HillsKingCrowdFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
