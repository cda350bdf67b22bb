// Measures the frames of a game benchmark the same way in every game: our code's part of a frame
// (the engine's step and building the draw list, not the driver's drawing), its heap allocations,
// and a report of the percentiles, so the figures of two games can be set side by side.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backend/sdl/Application.h"
#include "platform/render/DrawList.h"

class FrameSampler {
public:
    // Runs one frame and builds its draw list. Its time and allocations count only when `keep`
    // (false for the frames that warm the scene up).
    void Frame(engine::Application& app, bool keep = true);

    // p50_ms, p99_ms, allocs_per_frame, frames_without_alloc (share of the kept frames), draws and
    // vertices of the last frame; writes GRINWICK_BENCH_SHOT=file.png, a picture of the last frame.
    void Report(benchmark::State& state, engine::Application& app);

    std::size_t Kept() const { return ms_.size(); }
    const engine::DrawList& List() const { return list_; }

private:
    engine::DrawList list_;
    std::vector<double> ms_;
    long long allocated_ = 0;
    long long quiet_ = 0;
};
