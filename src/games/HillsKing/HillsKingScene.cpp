// The "HillsKing" scene: what the controller finds set when it starts.
#include <algorithm>
#include <string>
#include <vector>

#include "app/ObjectPoolControllerList.h"
#include "app/SceneArt.h"
#include "app/Zorb_ExplosionController.h"
#include "games/GamesScene.h"
#include "games/HillsKing/HillsKing_General.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/BezierCurve.h"
#include "teeth/TeethTemplate.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {

// The paths up the hill, in world units over the background's roads: the road that climbs from
// the left foot over the hilltop (just behind the tooth) and down to the right foot, and two
// lines over the sand in front of it, lower and nearer. A path's z sets its microbes' size and
// speed: the nearest carries the biggest and fastest. Each runs smoothly through its points.
// The nearer lines run their whole way that far below the road, up the front of the hill, and
// never climb to the top: a big microbe standing there right below the cowboy and jumping its
// full height still stays clear of the cowboy's face, which it is drawn in front of.
struct PathLine {
    const char* name;
    float z;
    float drop;  // how far below the road it runs
};
constexpr PathLine kPaths[] = {{"PathRoad", -5.0f, 0.0f}, {"PathSlope", -10.0f, 195.0f}, {"PathFoot", -15.0f, 230.0f}};
constexpr Vec3 kRoad[] = {{-900, -330, 0}, {-683, -305, 0}, {-401, -179, 0}, {-233, -57, 0}, {-110, 2, 0},
                          {0, 12, 0},      {110, 0, 0},     {255, -122, 0},  {443, -235, 0}, {683, -300, 0},
                          {900, -330, 0}};

// The points of a smooth curve through the road's points (Catmull-Rom handles), `drop` units lower.
std::vector<Vec3> Smooth(float drop) {
    std::vector<Vec3> p;
    for (const Vec3& v : kRoad) p.push_back({v.x, v.y - drop, 0});
    std::vector<Vec3> out{p.front()};
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vec3& a = p[i == 0 ? 0 : i - 1];
        const Vec3& b = p[i];
        const Vec3& c = p[i + 1];
        const Vec3& d = p[std::min(i + 2, p.size() - 1)];
        out.push_back(b + (c - a) * (1.0f / 6.0f));
        out.push_back(c - (d - b) * (1.0f / 6.0f));
        out.push_back(c);
    }
    return out;
}

// The kinds of microbe; the purple one throws dirt, the others jump.
constexpr const char* kKinds[] = {"green", "purple", "orange"};

HillsKing_Dirty* MakeDirty() {
    GameObject* o = SceneArt::Sprite(AtlasNames::kHillsKing, "dirty_1", {0, 0, 0});
    o->SetName("Dirty");
    auto* dirty = o->AddComponent<HillsKing_Dirty>();
    dirty->selfSprite = o->GetComponent<AtlasSprite>();
    GameObject* smoke = SceneArt::Sprite(AtlasNames::kHillsKing, "smoke", {0, 0, -0.01f}, o);
    smoke->SetActive(false);
    dirty->smoke = smoke;
    // Made while the game runs, after the scene's pictures were swapped. The splat waits
    // inactive, which a swap of the children passes over: it is swapped on its own.
    SpriteTexturesController::ChangeTexturesAllChild(o);
    SpriteTexturesController::ChangeTextures(smoke);
    return dirty;
}

GameObject* MakeMicrobe(const std::string& kind) {
    GameObject* o = GameObject::Create("Microbe_" + kind);
    auto* anim = o->AddComponent<BoneAnimation>();
    anim->Load("hillsking_microbe_" + kind);
    auto* microbe = o->AddComponent<HillsKing_Microbe>();
    microbe->selfAnim = anim;
    microbe->prefab_Dirty = MakeDirty;
    return o;
}

GameObject* MakeBurst(const char* piece, int count) {
    GameObject* o = GameObject::Create(std::string("Burst_") + piece);
    auto* burst = o->AddComponent<HillsKing_Burst>();
    for (int i = 0; i < count; ++i) {
        burst->pieces.emplace_back(SceneArt::Sprite(AtlasNames::kEffects, piece, {0, 0, -0.01f}, o));
    }
    // The pieces are drawn at their own size; the microbe's scale is applied on top.
    o->AddComponent<Zorb_ExplosionController>()->startScale = 1.6f;
    // Made while the game runs, after the scene's pictures were swapped.
    SpriteTexturesController::ChangeTexturesAllChild(o);
    return o;
}

HillsKing_Hands* MakeHands() {
    GameObject* o = GameObject::Create("Hand");
    auto* hand = o->AddComponent<HillsKing_Hands>();
    // The hand lives in the tooth's body bone, whose units are the tooth art's (about 1300 tall):
    // its pictures are scaled up to match.
    // The pictures point the revolver up; the hand's poses and its aim expect it along the hand's
    // own -x, so the pictures are turned a quarter.
    GameObject* art = GameObject::Create("Art", o);
    art->SetLocalScale({3.2f, 3.2f, 1.0f});
    art->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    GameObject* gun = SceneArt::Sprite(AtlasNames::kHillsKing, "gun", {0, 95, 0.02f}, art);
    hand->spriteGun = gun->GetComponent<AtlasSprite>();
    SceneArt::Sprite(AtlasNames::kHillsKing, "hand", {0, 0, 0.01f}, art);
    // The splash a little larger than the pistol, so a child sees the squirt land.
    GameObject* puff = SceneArt::Sprite(AtlasNames::kHillsKing, "puff", {0, 250, 0.0f}, art);
    puff->SetLocalScale({1.7f, 1.7f, 1.0f});
    auto* puf = puff->AddComponent<HillsKing_Puf>();
    puf->spritePuf = puff->GetComponent<AtlasSprite>();
    puf->spritePuf->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    hand->script_Puf = puf;
    return hand;
}

}  // namespace

void HillsKing_General::BuildScene() {
    // Where microbes overlap, the one drawn in front is the one tapped.
    auto scene = GamesScene::Make<HillsKing_General>(GAMES_LEVEL::HillsKing, {.background = {0.80f, 0.91f, 0.97f, 1.0f},
                                                                             .touchBy = touchType::touchTestBy_skinnedmesh,
                                                                             .frontIsTouched = true});

    GameObject* microbes = GameObject::Create("MicrobeController");
    auto* controller = microbes->AddComponent<HillsKing_MicrobeController>();
    for (const PathLine& line : kPaths) {
        GameObject* p = GameObject::Create(line.name, microbes);
        p->SetLocalPosition({0, 0, line.z});
        auto* curve = p->AddComponent<BezierCurve>();
        curve->SetPoints(Smooth(line.drop));
        controller->list_PathCurve.emplace_back(curve);
    }
    auto* pool = GameObject::Create("MicrobePool")->AddComponent<ObjectPoolControllerList>();
    for (const char* kind : kKinds) pool->prefabObjectList.emplace_back([kind] { return MakeMicrobe(kind); });
    controller->script_MicrobeObjectPoolControllerList = pool;

    auto* bursts = GameObject::Create("ExplosionPool")->AddComponent<ObjectPoolControllerList>();
    controller->script_ExplosionObjectPoolControllerList = bursts;
    controller->explosionTemplates = {[] { return MakeBurst("star", 7); }, [] { return MakeBurst("sparkle", 8); },
                                      [] { return MakeBurst("bubble", 6); }};
    controller->list_ExplosionStruct = {{"green", {0, 1}}, {"purple", {1, 2}}, {"orange", {0, 2}}};

    HillsKing_General* game = scene.Game();
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    game->prefab_Hands = MakeHands;
    game->script_HillsKing_MicrobeController = controller;
    controller->script_HillsKing_General = game;
}
