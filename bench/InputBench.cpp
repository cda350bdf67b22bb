// The input layer's cost per finger event with many fingers already down: it must not grow with them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/input/Input.h"

using namespace engine;

namespace {

void HoldFingers(int count) {
    Input::Reset();
    Input::BeginFrame();
    for (int i = 0; i < count; ++i) Input::FeedFingerDown(i, {static_cast<float>(i % 1280), 100});
    Input::BeginFrame();  // every held finger is past its first frame
}

// A move of one of the held fingers.
void BM_FingerMoveWithFingersHeld(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0));
    HoldFingers(held);
    std::int64_t i = 0;
    for (auto _ : state) {
        Input::FeedFingerMove(i % held, {static_cast<float>(i & 1023), 200});
        ++i;
    }
    Input::Reset();
}
BENCHMARK(BM_FingerMoveWithFingersHeld)->Arg(10)->Arg(1000)->Arg(8000);

// A new finger going down while the others are held (the search for its small id).
void BM_FingerDownWithFingersHeld(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0));
    HoldFingers(held);
    std::int64_t id = held;
    for (auto _ : state) Input::FeedFingerDown(id++, {10, 10});
    Input::Reset();
}
BENCHMARK(BM_FingerDownWithFingersHeld)->Arg(10)->Arg(1000)->Arg(8000)->Iterations(20000);

}  // namespace
