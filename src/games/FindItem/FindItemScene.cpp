// The "FindItem" scene: what the controller finds set when it starts.
#include "app/SkinRegistry.h"
#include "games/FindItem/FindItem_General.h"
#include "games/FindItem/FindItem_Item.h"
#include "games/Games_CompleteEffect.h"
#include "games/GamesScene.h"
#include "app/SceneArt.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/TeethTemplate.h"

using namespace engine;

namespace {

// A picture is about two thirds of a tooth wide: large enough for a small finger, and six of them
// fit a row under six teeth.
constexpr float kItemScale = 0.2f;

Games_GeneralItem* MakeItem() {
    GameObject* o = GameObject::Create("Item");
    o->SetLocalScale({kItemScale, kItemScale, 1.0f});
    auto* item = o->AddComponent<FindItem_Item>();
    item->selfSprite = o->AddComponent<AtlasSprite>();
    return item;
}

}  // namespace

void FindItem_General::BuildScene() {
    // The look registry first: the teeth of the first round are dressed when the controller starts.
    app::EnsureSkinRegistry();
    GamesScene::Camera({0.80f, 0.91f, 0.97f, 1.0f});
    GamesScene::Background(kSceneName);
    TouchableObjectController* dispatcher = GamesScene::Dispatcher(touchType::touchTestBy_mesh);
    Games_CompleteEffect* effect = GamesScene::CompleteEffect();

    auto* game = GameObject::Create("FindItem")->AddComponent<FindItem_General>();
    game->currentLevel = GAMES_LEVEL::FindItem;
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->script_TouchableObjectController = dispatcher;
    game->script_CompleteEffect = effect;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    game->prefab_Item = MakeItem;
    game->prefab_ButtonsMainMenu = GamesScene::HomeButton;
}
