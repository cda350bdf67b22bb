#include "app/GameScenes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/ConfigMain.h"
#include "app/FirstLoad_General.h"
#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "app/SkinRegistry.h"
#include "audio/AudioController.h"
#include "localization/Localization.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"

namespace app {

namespace {

// Every game scene carries the run-long atlas registry that the menu and the games dress teeth
// from: the first scene of the run makes it and keeps it across loads (the intro in a normal run,
// any scene a run starts in); in every later scene the run's registry stands and none is made.
// Each also readies the effects it plays for the mixer (and lets the last scene's others go) before
// its objects exist, so a child's first tap does not wait on a decode: handed over from the worker
// that decoded them while the scene loaded, or, without that, decoded in the frame of the switch.
engine::SceneManager::Builder WithRunObjects(const char* scene, SceneBuilder build,
                                            std::span<const SOUND_TYPE> soundEffects = {}) {
    return [scene, build, soundEffects] {
        AudioController::PreloadSoundEffects(soundEffects, scene);
        EnsureSkinRegistry();
        build();
    };
}

constexpr SOUND_TYPE kIntroEffects[] = {SOUND_TYPE::AHH, SOUND_TYPE::LAUGH};

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    auto effects = std::make_shared<std::map<std::string, std::span<const SOUND_TYPE>>>();
    auto add = [&scenes, &effects](const char* scene, SceneBuilder build, std::span<const SOUND_TYPE> soundEffects) {
        scenes.Register(scene, WithRunObjects(scene, build, soundEffects));
        (*effects)[scene] = soundEffects;
    };
    add(FirstLoad_General::kSceneName, FirstLoad_General::BuildScene, kIntroEffects);
    add(Loading_General::kSceneName, Loading_General::BuildScene, {});
    for (const GameLevel& row : GameLevels()) {
        if (row.builder) add(row.sceneName, row.builder, row.soundEffects);
    }
    for (const GameScene& row : SceneOnlyGames()) add(row.sceneName, row.builder, row.soundEffects);

    // As one of these scenes starts to load, its effects are read and decoded on the worker and
    // the load holds until they are; its builder then only hands them to the mixer. The first
    // scene's load starts before SDL does, so the intro's are decoded while the window opens.
    scenes.AddLoadListener([effects](engine::AsyncOperation& load) {
        const auto it = effects->find(load.SceneName());
        if (it == effects->end()) return;
        if (std::function<void()> job = AudioController::PrefetchSoundEffects(it->first, it->second)) {
            load.HoldFor(engine::Engine::Current().Worker().Submit(std::move(job)));
        }
    });
}

void PrepareRun() {
    // The texts come in the device's language; the voice paths and the pop-ups' layouts follow the
    // same language, so they are set together at the start of the run.
    ConfigMain::SetCurrentLanguage(Localization::GetSystemLanguages());
}

const char* FirstSceneName() { return FirstLoad_General::kSceneName; }

}  // namespace app
