#include "app/GameScenes.h"

#include "app/ConfigMain.h"
#include "app/FirstLoad_General.h"
#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "app/SkinRegistry.h"
#include "audio/AudioController.h"
#include "localization/Localization.h"

namespace app {

namespace {

// Every game scene carries the run-long atlas registry that the menu and the games dress teeth
// from: the first scene of the run makes it and keeps it across loads (the intro in a normal run,
// any scene a run starts in); in every later scene the run's registry stands and none is made.
// Each also decodes the effects it plays (and lets the last scene's others go) before its objects
// exist, in the frame of the switch, where a child is not waiting on a tap.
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
    scenes.Register(FirstLoad_General::kSceneName,
                    WithRunObjects(FirstLoad_General::kSceneName, FirstLoad_General::BuildScene, kIntroEffects));
    scenes.Register(Loading_General::kSceneName, WithRunObjects(Loading_General::kSceneName, Loading_General::BuildScene));
    for (const GameLevel& row : GameLevels()) {
        if (row.builder) scenes.Register(row.sceneName, WithRunObjects(row.sceneName, row.builder, row.soundEffects));
    }
    for (const GameScene& row : SceneOnlyGames()) {
        scenes.Register(row.sceneName, WithRunObjects(row.sceneName, row.builder, row.soundEffects));
    }
}

void PrepareRun() {
    // The texts come in the device's language; the voice paths and the pop-ups' layouts follow the
    // same language, so they are set together at the start of the run.
    ConfigMain::SetCurrentLanguage(Localization::GetSystemLanguages());
}

const char* FirstSceneName() { return FirstLoad_General::kSceneName; }

}  // namespace app
