/*
 * Runs and times frames one by one, gathering durations and allocation counts as members, then
 * turns the totals into benchmark counters. Report belongs after the last Frame call, since it
 * reads what those calls left behind.
 */
#include "FrameSampler.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "BenchAllocations.h"
#include "platform/render/RenderSystem.h"

void FrameSampler::Frame(engine::Application& app, bool keep) {
    const long long before = BenchAllocations();
    const auto start = std::chrono::steady_clock::now();
    app.RunFrame();
    engine::RenderSystem::Get().Collect(list_);
    benchmark::DoNotOptimize(list_.Commands().data());
    const auto end = std::chrono::steady_clock::now();
    // A warm-up frame still runs and fills the draw list, but leaves no sample.
    if (!keep) return;
    ms_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    const long long n = BenchAllocations() - before;
    allocated_ += n;
    quiet_ += n == 0;
}

void FrameSampler::Report(benchmark::State& state, engine::Application& app) {
    if (const char* shot = std::getenv("GRINWICK_BENCH_SHOT")) app.Screenshot(shot);
    // With no kept frame the counters stay unset, which avoids dividing by zero and indexing an
    // empty vector.
    if (ms_.empty()) return;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    const double count = static_cast<double>(sorted.size());
    auto at = [&sorted](double q) {
        // The rank is cut down to a whole index: with 2940 samples, 0.99 gives 2910.6, so
        // sorted[2910]. The clamp keeps q = 1 inside the vector.
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated_) / count;
    state.counters["frames_without_alloc"] = static_cast<double>(quiet_) / count;
    state.counters["draws"] = static_cast<double>(list_.Commands().size());
    state.counters["vertices"] = static_cast<double>(list_.Vertices().size());
}
