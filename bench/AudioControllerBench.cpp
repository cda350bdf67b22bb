// The audio controller's own work per frame with 32 sounds alive (no sound device:
// what is measured is the bookkeeping, routines and volume tweens, not the mixer).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "SilentWav.h"
#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "audio/AudioController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SettingsStore.h"

using namespace engine;

namespace {

void BM_AudioControllerFrameWith32Sounds(benchmark::State& state) {
    Log::SetEcho(false);
    const auto root = std::filesystem::temp_directory_path() / ("grinwick-audio-bench-" + std::to_string(::getpid()));
    for (int i = 1; i <= 5; ++i) WriteSilentWav(root / "Sounds/Effects" / ("bell_" + std::to_string(i) + ".wav"), 600.0f);
    WriteSilentWav(root / "Sounds/Music/1.wav", 600.0f);
    Resources::SetRoot(root.string());
    SettingsStore::SetDefaultPath((root / "settings.json").string());
    RunState::Current().settings = {};
    {
        Engine engine;
        AudioController* audio = AudioController::Instance();
        audio->PlayMusic(MUSIC_TYPE::MUSIC_1);
        // Looping, so they stay alive however many frames the benchmark runs; half of them are
        // queued behind the others, which keeps the queue bookkeeping in the measurement.
        for (int i = 0; i < 31; ++i) audio->PlaySoundEffect(SOUND_TYPE::BELL, {.queued = i % 2 == 1, .loop = true});
        engine.Step(1.0f / 60.0f);
        engine.Step(1.0f / 60.0f);
        // Keep a fade running so the volume tweens are part of the cost.
        audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 1e9f);
        audio->FadeLoopAudio(AudioController::AUDIO_TYPE::sound, AudioController::FADE_TYPE::fadeIn, 1e9f);
        for (auto _ : state) engine.Step(1.0f / 60.0f);
        state.counters["sounds"] = static_cast<double>(audio->ListPlaySound().size());
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AudioControllerFrameWith32Sounds)->Unit(benchmark::kMicrosecond);

}  // namespace
