#include "app/GameScenes.h"

#include "app/ConfigMain.h"
#include "app/FirstLoad_General.h"
#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "localization/Localization.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(FirstLoad_General::kSceneName, FirstLoad_General::BuildScene);
    scenes.Register(Loading_General::kSceneName, Loading_General::BuildScene);
    for (const GameLevel& row : GameLevels()) {
        if (row.builder) scenes.Register(row.sceneName, row.builder);
    }
}

void PrepareRun() {
    // The texts come in the device's language; the voice paths and the pop-ups' layouts follow the
    // same language, so they are set together at the start of the run.
    ConfigMain::SetCurrentLanguage(Localization::GetSystemLanguages());
}

const char* FirstSceneName() { return FirstLoad_General::kSceneName; }

}  // namespace app
