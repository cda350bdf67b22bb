// What a child's first tap on an effect costs on the main thread: the mixer's decode of the baked
// clip when nothing was preloaded, against the ready copy the scene switch decoded. SDL's silent
// dummy driver stands in for a sound card; the decode is the same.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundDefines.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

using namespace engine;

namespace {

// Every baked effect variant, or nothing (and a skipped benchmark) without a device.
std::vector<std::shared_ptr<const AudioClip>> OpenDeviceAndLoadEffects(benchmark::State& state) {
    Log::SetEcho(false);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Resources::SetRoot(GRINWICK_DEFAULT_ASSET_DIR);
    std::vector<std::shared_ptr<const AudioClip>> clips;
    if (SDL_Init(0) != 0 || !AudioDevice::Open()) {
        state.SkipWithError("no dummy sound driver");
        return clips;
    }
    for (int t = 10; t <= 114; ++t) {
        for (const std::string& name : SoundDefines::GetAllSoundStrByType(static_cast<SOUND_TYPE>(t))) {
            if (auto clip = AudioClip::Load("Sounds/Effects/" + name)) clips.push_back(clip);
        }
    }
    return clips;
}

void CloseDevice() {
    AudioDevice::Close();
    SDL_Quit();
}

// One iteration: the first play of every effect variant (the `clips` counter), each decoded then
// and there; the time divided by `clips` is one tap's cost.
void BM_EffectFirstPlayDecodes(benchmark::State& state) {
    const auto clips = OpenDeviceAndLoadEffects(state);
    if (clips.empty()) return;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& clip : clips) clip->ReleaseDecoded();
        state.ResumeTiming();
        for (const auto& clip : clips) benchmark::DoNotOptimize(clip->Chunk());
    }
    state.counters["clips"] = static_cast<double>(clips.size());
    CloseDevice();
}
BENCHMARK(BM_EffectFirstPlayDecodes)->Unit(benchmark::kMillisecond);

// The same plays after the scene switch decoded them.
void BM_EffectFirstPlayPreloaded(benchmark::State& state) {
    const auto clips = OpenDeviceAndLoadEffects(state);
    if (clips.empty()) return;
    for (const auto& clip : clips) clip->Decode();
    for (auto _ : state) {
        for (const auto& clip : clips) benchmark::DoNotOptimize(clip->Chunk());
    }
    state.counters["clips"] = static_cast<double>(clips.size());
    CloseDevice();
}
BENCHMARK(BM_EffectFirstPlayPreloaded)->Unit(benchmark::kMicrosecond);

}  // namespace
