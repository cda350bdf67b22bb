/*
 * Pairs each developer scene's name with its static build function in the scene manager, which
 * loads scenes by name.
 */
#include "dev/DevScenes.h"

#include "dev/DemoScene.h"
#include "dev/DevTestScene.h"
#include "dev/GalleryScene.h"
#include "dev/LookSheetScene.h"
#include "dev/RigViewer.h"

namespace dev {

// The build functions are handed over uncalled, and being static they need no scene instance.
void RegisterDevScenes(engine::SceneManager& scenes) {
    scenes.Register(DemoScene::kSceneName, DemoScene::BuildScene);
    scenes.Register(DevTestScene::kSceneName, DevTestScene::BuildScene);
    scenes.Register(GalleryScene::kSceneName, GalleryScene::BuildScene);
    scenes.Register(LookSheetScene::kSceneName, LookSheetScene::BuildScene);
    scenes.Register(RigViewer::kSceneName, RigViewer::BuildScene);
}

}  // namespace dev
