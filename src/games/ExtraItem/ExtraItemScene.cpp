// The "ExtraItem" scene: what the controller finds set when it starts.
#include "games/ExtraItem/FindExtra_General.h"
#include "games/GamesScene.h"
#include "platform/core/GameObject.h"
#include "teeth/TeethTemplate.h"

using namespace engine;

void FindExtra_General::BuildScene() {
    auto scene = GamesScene::Make<FindExtra_General>(
        GAMES_LEVEL::ExtraItem, {.background = {0.80f, 0.91f, 0.97f, 1.0f}, .touchBy = touchType::touchTestBy_skinnedmesh});
    FindExtra_General* game = scene.Game();
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
}
