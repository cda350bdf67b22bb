// The "ExtraItem" scene: what the controller finds set when it starts.
#include "app/SkinRegistry.h"
#include "games/ExtraItem/FindExtra_General.h"
#include "games/Games_CompleteEffect.h"
#include "games/GamesScene.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "teeth/TeethTemplate.h"

using namespace engine;

void FindExtra_General::BuildScene() {
    // The look registry first: the teeth of the first round are dressed when the controller starts.
    app::EnsureSkinRegistry();
    GamesScene::Camera({0.80f, 0.91f, 0.97f, 1.0f});
    GamesScene::Background(kSceneName);
    TouchableObjectController* dispatcher = GamesScene::Dispatcher(touchType::touchTestBy_skinnedmesh);
    Games_CompleteEffect* effect = GamesScene::CompleteEffect();

    auto* game = GameObject::Create("ExtraItem")->AddComponent<FindExtra_General>();
    game->currentLevel = GAMES_LEVEL::ExtraItem;
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->script_TouchableObjectController = dispatcher;
    game->script_CompleteEffect = effect;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    game->prefab_ButtonsMainMenu = GamesScene::HomeButton;
}
