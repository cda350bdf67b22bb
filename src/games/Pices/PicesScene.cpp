// The "Pices" scene: what the controller finds set when it starts.
#include "app/SceneArt.h"
#include "games/FallDownObject.h"
#include "games/GamesScene.h"
#include "games/Pices/Pices_Explose.h"
#include "games/Pices/Pices_General.h"
#include "games/Pices/Pices_Part.h"
#include "games/Pices/Pices_Stone.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "games/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethTemplate.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace {

// A stone starts about twice the size it has on the tooth: it flies in towards the child.
constexpr float kStoneScale = 0.3f;

// Sprite, piece and fall share one object. Pices_General reaches the fall through the piece's
// reference, and gets back from a finished fall to the piece through their common owner, so they
// must stay together.
Pices_Part* MakePiece() {
    GameObject* o = GameObject::Create("Piece");
    auto* piece = o->AddComponent<Pices_Part>();
    auto* sprite = o->AddComponent<AtlasSprite>();
    sprite->Set(TextureAtlas::Load(AtlasNames::kPices), "molar_part_1");
    piece->selfSprite = sprite;
    piece->script_FallDownObject = o->AddComponent<FallDownObject>();
    return piece;
}

Pices_Stone* MakeStone() {
    GameObject* o = SceneArt::Sprite(AtlasNames::kPices, "stone_1", {0.0f, 0.0f, 0.0f});
    o->SetName("Stone");
    // Only x and y shrink. Pices_General multiplies the sprite's size by this scale to start the
    // stone off the screen: a picture 200 units wide counts as 60.
    o->SetLocalScale({kStoneScale, kStoneScale, 1.0f});
    auto* stone = o->AddComponent<Pices_Stone>();
    // Without this reference the stone cannot be measured, and a size of 100 by 100 is assumed.
    stone->selfSprite = o->GetComponent<AtlasSprite>();
    return stone;
}

// Returns the bare object because the controller only places and scales it; the component ends it
// by itself.
GameObject* MakeHit() {
    GameObject* o = SceneArt::Sprite(AtlasNames::kPices, "hit", {0.0f, 0.0f, 0.0f});
    o->SetName("Explose");
    o->AddComponent<Pices_Explose>();
    return o;
}

}  // namespace

void Pices_General::BuildScene() {
    auto scene = GamesScene::Make<Pices_General>(GAMES_LEVEL::Pices, {.background = {0.80f, 0.91f, 0.97f, 1.0f}});
    Pices_General* game = scene.Game();
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    // These are factories, not shared objects: each call builds a new one, which suits one piece,
    // stone and pop for each tooth.
    game->prefab_Pices_Part = MakePiece;
    game->prefab_Pices_Stone = MakeStone;
    game->prefab_Explose = MakeHit;
    game->atlasPicesPart = TextureAtlas::Load(AtlasNames::kPices);
}
