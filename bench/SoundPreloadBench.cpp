// What a child's first tap on an effect costs on the main thread: the mixer's decode of the baked
// clip when nothing was preloaded, against the ready copy the scene switch decoded. SDL's silent
// dummy driver stands in for a sound card; the decode is the same.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameLevels.h"
#include "audio/AudioController.h"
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

namespace {

// A scene switch's sound work on the main thread, for the game with the most effects (Clean):
// every variant of its effects decoded for the mixer as the scene is built.
void BM_SceneEffectsDecodedInTheSwitch(benchmark::State& state) {
    if (OpenDeviceAndLoadEffects(state).empty()) return;
    const auto effects = app::FindGameLevel(GAMES_LEVEL::Clean)->soundEffects;
    const std::uint64_t decodes = AudioClip::Decodes();
    for (auto _ : state) {
        state.PauseTiming();
        AudioController::PreloadSoundEffects({});  // the loading scene lets the last scene's go
        state.ResumeTiming();
        AudioController::PreloadSoundEffects(effects);
    }
    state.counters["decodes"] =
        static_cast<double>(AudioClip::Decodes() - decodes) / static_cast<double>(state.iterations());
    AudioController::PreloadSoundEffects({});
    CloseDevice();
}
BENCHMARK(BM_SceneEffectsDecodedInTheSwitch)->Unit(benchmark::kMillisecond);

// The same switch after the loading scene's worker decoded them: the main thread only hands the
// samples to the mixer.
void BM_SceneEffectsHandedOverInTheSwitch(benchmark::State& state) {
    if (OpenDeviceAndLoadEffects(state).empty()) return;
    const auto effects = app::FindGameLevel(GAMES_LEVEL::Clean)->soundEffects;
    const std::uint64_t decodes = AudioClip::Decodes();
    for (auto _ : state) {
        state.PauseTiming();
        AudioController::PreloadSoundEffects({});
        AudioController::PrefetchSoundEffects("Clean", effects)();  // the worker's part, untimed here
        state.ResumeTiming();
        AudioController::PreloadSoundEffects(effects, "Clean");
    }
    state.counters["decodes"] =
        static_cast<double>(AudioClip::Decodes() - decodes) / static_cast<double>(state.iterations());
    AudioController::PreloadSoundEffects({});
    CloseDevice();
}
BENCHMARK(BM_SceneEffectsHandedOverInTheSwitch)->Unit(benchmark::kMillisecond);

// The worker's part: reading nothing (the clips are cached) and decoding the scene's effects.
void BM_SceneEffectsDecodedOnTheWorker(benchmark::State& state) {
    if (OpenDeviceAndLoadEffects(state).empty()) return;
    const auto effects = app::FindGameLevel(GAMES_LEVEL::Clean)->soundEffects;
    AudioController::PreloadSoundEffects({});
    for (auto _ : state) AudioController::PrefetchSoundEffects("Clean", effects)();
    CloseDevice();
}
BENCHMARK(BM_SceneEffectsDecodedOnTheWorker)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A game's music on its first play without a prefetch: the mixer decodes the whole piece (48 s)
// on the main thread, in the frame after the switch.
void BM_MusicFirstPlayDecodes(benchmark::State& state) {
    if (OpenDeviceAndLoadEffects(state).empty()) return;
    const auto music = AudioClip::Load("Sounds/Music/2");
    if (!music) {
        state.SkipWithError("no music baked");
        CloseDevice();
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        music->ReleaseDecoded();
        state.ResumeTiming();
        benchmark::DoNotOptimize(music->Chunk());
    }
    music->ReleaseDecoded();
    CloseDevice();
}
BENCHMARK(BM_MusicFirstPlayDecodes)->Unit(benchmark::kMillisecond);

}  // namespace
