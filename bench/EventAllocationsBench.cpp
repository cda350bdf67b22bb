// What our code allocates for the events of a game, which warm frames leave out: a sound effect
// played to its end, and a tooth's face changed and changed back. Reported per event
// (allocs_per_play, allocs_per_change); the time is a side figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "BenchAllocations.h"
#include "BenchScene.h"
#include "SilentWav.h"
#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "audio/AudioController.h"
#include "games/FindItem/FindItem_General.h"
#include "games/Games_General.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SettingsStore.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

// One effect at a time, from the request to the frame after it ended and its source went: the
// request, the delayed start, the wait for its end and the clean-up. The mixer is not open, so
// only the controller's own bookkeeping counts.
void BM_EffectPlayedToItsEnd(benchmark::State& state) {
    Log::SetEcho(false);
    const auto root = std::filesystem::temp_directory_path() / ("grinwick-event-bench-" + std::to_string(::getpid()));
    for (int i = 1; i <= 5; ++i) WriteSilentWav(root / "Sounds/Effects" / ("bell_" + std::to_string(i) + ".wav"), 0.05f);
    Resources::SetRoot(root.string());
    SettingsStore::SetDefaultPath((root / "settings.json").string());
    RunState::Current().settings = {};
    {
        Engine engine;
        AudioController* audio = AudioController::Instance();
        // Each of the five variants once, so every clip is loaded before the count begins.
        for (int i = 0; i < 20; ++i) {
            audio->PlaySoundEffect(SOUND_TYPE::BELL);
            while (!audio->ListPlaySound().empty()) engine.Step(1.0f / 60.0f);
        }
        long long allocations = 0;
        long long plays = 0;
        long long frames = 0;
        for (auto _ : state) {
            const long long before = BenchAllocations();
            audio->PlaySoundEffect(SOUND_TYPE::BELL);
            for (; !audio->ListPlaySound().empty(); ++frames) engine.Step(1.0f / 60.0f);
            engine.Step(1.0f / 60.0f);  // the source's object is freed at the end of a frame
            allocations += BenchAllocations() - before;
            ++plays;
        }
        if (plays > 0) {
            state.counters["allocs_per_play"] = static_cast<double>(allocations) / static_cast<double>(plays);
            state.counters["frames_per_play"] = static_cast<double>(frames) / static_cast<double>(plays);
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_EffectPlayedToItsEnd)->Unit(benchmark::kMicrosecond)->Iterations(500);

// A tooth of the find-the-item game thinks and then looks normal again: the face's pictures,
// the eyes and the delayed fall-back to normal; no sound (a happy or sad face plays one). The
// count is of the two changes themselves, not of the frames between.
void BM_FaceChangedAndBack(benchmark::State& state) {
    auto app = StartBenchScene(FindItem_General::kSceneName);
    Games_General* game = InScene<Games_General>();
    if (!app || !game) {
        state.SkipWithError("the find-the-item scene did not come up");
        return;
    }
    for (int i = 0; i < 60 * 6; ++i) app->RunFrame();  // the teeth have come in and stand
    const std::vector<Teeth_General*> teeth = game->List_Teeths();
    Teeth_Skin* skin = teeth.empty() ? nullptr : teeth.front()->script_Teeth_Skin.Get();
    if (!skin) {
        state.SkipWithError("no tooth in the scene");
        return;
    }
    long long allocations = 0;
    long long changes = 0;
    for (auto _ : state) {
        for (const auto emotion : {Teeth_Skin::EMOTION_TYPE::think, Teeth_Skin::EMOTION_TYPE::normal}) {
            const long long before = BenchAllocations();
            skin->SetCurrentEmotion(emotion);
            allocations += BenchAllocations() - before;
            ++changes;
            app->RunFrame();
        }
    }
    if (changes > 0) state.counters["allocs_per_change"] = static_cast<double>(allocations) / static_cast<double>(changes);
}
BENCHMARK(BM_FaceChangedAndBack)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
