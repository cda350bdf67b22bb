// The "Beach" scene: what the controller finds set when it starts.
#include "app/SceneArt.h"
#include "games/Beach/Beach_General.h"
#include "games/Beach/Beach_Parts.h"
#include "games/Beach/Beach_Scenery.h"
#include "games/GamesScene.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethTemplate.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace {

// Sets up the beach round: BuildScene has GamesScene::Make create the game with a callback that
// adds the clouds and waves, then gives the game two factories. The tooth and its pieces are not
// built here; the controller calls the factories during the round, so each call must return a
// fresh object.
constexpr const char* kAtlas = AtlasNames::kBeach;

// FallPartsItem calls this once for each active bone part, then casts the result to Beach_Parts;
// any other item type would be skipped and its bone would fall with no piece to put back.
Games_GeneralItem* MakePiece() {
    GameObject* o = GameObject::Create("BeachPart");
    auto* outline = o->AddComponent<AtlasSprite>();
    // Outline and fill start on the same frame; FallPartsItem passes the real skin and part number
    // through SetItemPart right afterwards.
    outline->Set(TextureAtlas::Load(AtlasNames::kBeachParts), "molar_1_1");
    GameObject* inner = GameObject::Create("Inner", o);
    inner->SetLocalPosition({0.0f, 0.0f, -0.1f});
    auto* fill = inner->AddComponent<AtlasSprite>();
    fill->Set(TextureAtlas::Load(AtlasNames::kBeachParts), "molar_1_1");
    auto* piece = o->AddComponent<Beach_Parts>();
    piece->selfSprite = outline;
    piece->spriteInner = fill;
    // A warm white cut-out edge, like a sticker.
    piece->outlineColor = {1.0f, 0.98f, 0.92f, 1.0f};
    return piece;
}

void Clouds() {
    auto* clouds = GameObject::Create("Clouds")->AddComponent<Beach_CloudController>();
    clouds->speedRange = {10.0f, 22.0f};
    const struct { const char* name; Vec3 at; } kClouds[] = {
        {"cloud_1", {-520, 300, 90}}, {"cloud_2", {-60, 330, 90}}, {"cloud_3", {430, 290, 90}}, {"cloud_2", {800, 340, 90}}};
    for (const auto& c : kClouds) {
        GameObject* o = SceneArt::Sprite(kAtlas, c.name, c.at, clouds->Owner());
        // One controller handles all the clouds through this list, so a cloud left out of it is
        // unknown to the controller.
        clouds->list_Clouds.emplace_back(o->GetComponent<AtlasSprite>());
    }
}

void Waves() {
    // Crests over the water between the horizon and the shore.
    const struct { const char* name; Vec3 at; } kWaves[] = {
        {"wave_1", {-300, 20, 95}}, {"wave_2", {-90, 45, 95}}, {"wave_1", {380, 15, 95}}, {"wave_2", {760, 40, 95}},
        {"wave_2", {-20, -25, 94}}, {"wave_1", {170, -30, 94}}};
    for (const auto& w : kWaves) {
        // Unlike the clouds, each wave carries its own component and settings.
        auto* wave = SceneArt::Sprite(kAtlas, w.name, w.at)->AddComponent<Beach_Wave>();
        wave->speedRange = {3.0f, 6.0f};
        wave->yto = 12.0f;
    }
}

}  // namespace

void Beach_General::BuildScene() {
    // A piece let go where the finger no longer covers it is judged where it lies all the same.
    auto scene = GamesScene::Make<Beach_General>(GAMES_LEVEL::Beach, {.background = {0.72f, 0.90f, 0.97f, 1.0f},
                                                                     .releaseOutsideIsRelease = true,
                                                                     .scenery = [] {
                                                                         Clouds();
                                                                         Waves();
                                                                     }});

    Beach_General* game = scene.Game();
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    // Must be set before the parts fall: with an empty prefab_Item, FallPartsItem returns before
    // dropping any bone.
    game->prefab_Item = MakePiece;
}
