// The "Trash" scene: what the controller finds set when it starts.
#include "app/ObjectPoolController.h"
#include "app/SceneArt.h"
#include "games/FallDownObject.h"
#include "games/GamesScene.h"
#include "games/Trash/TrashBinRigNames.h"
#include "games/Trash/Trash_General.h"
#include "games/Trash/Trash_Product.h"
#include "games/Trash/Trash_Trash.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/AtlasSprite.h"
#include "games/ParticlePresets.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_General.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace {

// Both stand on the floor of the kitchen, their feet this high.
constexpr float kFloorY = -345.0f;
// The bin is drawn in the food's units; this makes it about as tall as the tooth's shoulders.
constexpr float kBinScale = 0.55f;

GameObject* MakeProduct() {
    GameObject* o = GameObject::Create("Product");
    auto* sprite = o->AddComponent<AtlasSprite>();
    sprite->Set(TextureAtlas::Load(AtlasNames::kTrash), "good_1");
    sprite->SetScale({Trash_Product::kRestScale, Trash_Product::kRestScale});
    auto* fall = o->AddComponent<FallDownObject>();
    auto* product = o->AddComponent<Trash_Product>();
    product->selfSprite = sprite;
    product->script_FallDownObject = fall;
    // It starts falling when the pool hands it out.
    o->SetActive(false);
    return o;
}

Trash_Trash* MakeBin() {
    GameObject* o = GameObject::Create("Trash");
    o->SetPosition({0.0f, kFloorY, 0.0f});
    o->SetLocalScale({kBinScale, kBinScale, 1.0f});
    auto* anim = o->AddComponent<BoneAnimation>();
    anim->Load(TrashBinRigNames::kRig, BoneAnimation::MaterialSource::Placeholder);
    // The drop zone: the bin and a good hand's breadth above its rim, where a child lets go.
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({560.0f, 760.0f});
    box->SetOffset({0.0f, 360.0f});
    // The mouth, just behind the bin's front, so what drops in disappears inside.
    GameObject* mouth = GameObject::Create("ThrowOutPoint", o);
    mouth->SetLocalPosition({0.0f, 470.0f, 1.0f});
    auto* bin = o->AddComponent<Trash_Trash>();
    bin->coverAnim = anim;
    bin->boxCollider = box;
    bin->objectThrowOutProduct = mouth;
    return bin;
}

}  // namespace

void Trash_General::BuildScene() {
    // A piece let go where the finger no longer covers it is released all the same: left hanging,
    // it would keep the game from ever ending.
    auto scene = GamesScene::Make<Trash_General>(
        GAMES_LEVEL::Trash, {.background = {0.99f, 0.93f, 0.80f, 1.0f}, .releaseOutsideIsRelease = true});

    Teeth_General* tooth = TeethTemplate::Create();
    tooth->Owner()->SetName("Teeth");
    tooth->Owner()->SetPosition({0.0f, kFloorY, -1.0f});

    auto* pool = GameObject::Create("ProductPool")->AddComponent<ObjectPoolController>();
    pool->prefabObject = MakeProduct;

    GameObject* glitter = GameObject::Create("CleanSparkles");
    glitter->SetLocalPosition({0.0f, 650.0f, -2.0f});
    auto* sparkles = glitter->AddComponent<ParticleSystem>();
    ParticlePresets::Glitter(*sparkles, 110.0f);
    sparkles->SetLooping(false);
    sparkles->SetEmissionEnabled(false);
    sparkles->Stop(true);

    Trash_General* game = scene.Game();
    game->script_Teeth_General = tooth;
    game->script_Trash_Trash = MakeBin();
    game->script_ObjectPoolController = pool;
    game->system_Clean = sparkles;
}
