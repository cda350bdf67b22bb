#include "app/GameScenes.h"

#include "app/DemoScene.h"
#include "app/FirstLoad_General.h"
#include "app/Loading_General.h"
#include "menu/MenuStandIn.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(FirstLoad_General::kSceneName, FirstLoad_General::BuildScene);
    scenes.Register(Loading_General::kSceneName, Loading_General::BuildScene);
    scenes.Register("Menu", MenuStandIn::BuildScene);
    scenes.Register(DemoScene::kName, DemoScene::Build);
}

const char* FirstSceneName() { return FirstLoad_General::kSceneName; }

}  // namespace app
