// The "FindItem" scene: what the controller finds set when it starts.
#include "games/FindItem/FindItem_General.h"
#include "games/FindItem/FindItem_Item.h"
#include "games/GamesScene.h"
#include "app/SceneArt.h"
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
    auto scene = GamesScene::Make<FindItem_General>(GAMES_LEVEL::FindItem, {.background = {0.80f, 0.91f, 0.97f, 1.0f}});
    FindItem_General* game = scene.Game();
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    game->prefab_Item = MakeItem;
}
