// The tween store under a steady load: 10,000 float value tweens, or 10,000 tweens of objects'
// positions, back ease, 1 s long, 16 ms steps, their phases staggered over the second, each
// restarted when it finishes (a new tween from its completion). Reports the time per tween update
// and the heap allocations per frame once every tween has restarted at least once.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchAllocations.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr int kTweens = 10000;
constexpr float kStep = 0.016f;
constexpr float kLength = 1.0f;

// Runs the warm-up (two seconds: every tween has ended and restarted) and then the measured steps.
void Run(benchmark::State& state, Engine& engine) {
    for (int i = 0; i < static_cast<int>(2.0f / kStep); ++i) engine.Step(kStep);
    const long long before = BenchAllocations();
    long long steps = 0;
    for (auto _ : state) {
        engine.Step(kStep);
        ++steps;
    }
    state.SetItemsProcessed(steps * kTweens);  // items per second: 1e9 / that is ns per update
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(steps * kTweens),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                         benchmark::Counter::kIs1000);
    state.counters["allocs_per_frame"] = static_cast<double>(BenchAllocations() - before) / static_cast<double>(steps);
    state.counters["live"] = static_cast<double>(TweenSystem::Get().LiveCount());
}

// Each value tween writes its value into its own cell; a finished one starts again from 0.
struct ValueLoad {
    GameObject* host = nullptr;
    std::vector<float> values = std::vector<float>(kTweens);

    void Start(int i, float phase) {
        Tween::Value(host, 0.0f, 1.0f, kLength)
            .SetEase(Ease::EaseOutBack)
            .SetDelay(phase)
            .OnUpdate([this, i](float v) { values[static_cast<std::size_t>(i)] = v; })
            .OnComplete([this, i] { Start(i, 0.0f); });
    }
};

void BM_TweenStoreValues(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    ValueLoad load;
    load.host = GameObject::Create("host");
    for (int i = 0; i < kTweens; ++i) load.Start(i, kLength * static_cast<float>(i) / kTweens);
    Run(state, engine);
    benchmark::DoNotOptimize(load.values.data());
}
BENCHMARK(BM_TweenStoreValues)->Unit(benchmark::kMicrosecond);

// Each object moves between two points; a finished move starts back the other way.
struct MoveLoad {
    std::vector<GameObject*> objects;

    void Start(int i, float phase, bool out) {
        GameObject* o = objects[static_cast<std::size_t>(i)];
        Tween::Move(o, out ? Vec3{100.0f + static_cast<float>(i % 100), 50.0f, 0.0f} : Vec3{}, kLength)
            .SetEase(Ease::EaseOutBack)
            .SetDelay(phase)
            .OnComplete([this, i, out] { Start(i, 0.0f, !out); });
    }
};

void BM_TweenStorePositions(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    MoveLoad load;
    for (int i = 0; i < kTweens; ++i) load.objects.push_back(GameObject::Create("mover"));
    for (int i = 0; i < kTweens; ++i) load.Start(i, kLength * static_cast<float>(i) / kTweens, true);
    Run(state, engine);
}
BENCHMARK(BM_TweenStorePositions)->Unit(benchmark::kMicrosecond);

}  // namespace
