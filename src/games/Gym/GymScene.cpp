// The "Gym" scene: what the controller finds set when it starts.
#include <string>

#include "app/SceneArt.h"
#include "games/FallDownObject.h"
#include "games/GamesScene.h"
#include "games/Gym/Gym_General.h"
#include "games/Gym/Gym_ItemBottle.h"
#include "games/Gym/Gym_ItemHammer.h"
#include "games/Gym/Gym_Leaf.h"
#include "input/TouchableObjectController.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_General.h"
#include "textures/AtlasNames.h"

using namespace engine;
using ITEMS_TYPE = Gym_Item::ITEMS_TYPE;

namespace {

// The tooth stands on the floor in the middle, bigger than in the games with a row of teeth: it
// is the only one, and the child works on it.
constexpr Vec3 kToothAt{0.0f, -290.0f, -1.0f};
constexpr float kToothSize = 1.7f;
// The stones on it, in the tooth art's own units (its body spans about x -500..500, y 0..1300,
// the eyes sit near y 790, the mouth below them): over the brow and on the lower body, never on
// the eyes or the mouth, and within what every body shape covers.
constexpr Vec3 kStones[] = {{-200.0f, 1090.0f, -0.5f}, {290.0f, 330.0f, -0.5f}, {-250.0f, 260.0f, -0.5f}};
// Each stone is drawn this big in the tooth's units: a little under its picture's size.
constexpr float kStoneScale = 0.85f / (TeethTemplate::kLayoutScale * kToothSize);

// The microbes about the tooth: one at its feet, three to its right; the bottle rises on the left.
struct MicrobeAt {
    const char* kind;
    Vec3 at;
};
constexpr MicrobeAt kMicrobes[] = {{"green", {-150.0f, -350.0f, -3.0f}},
                                   {"purple", {190.0f, -345.0f, -3.1f}},
                                   {"orange", {320.0f, -300.0f, -3.2f}},
                                   {"green", {440.0f, -350.0f, -3.3f}}};
constexpr float kMicrobeScale = 0.42f;
constexpr Vec3 kBottleAt{-330.0f, -160.0f, -4.0f};
// Inside the bottle, one place a microbe (their feet): two on the water, two behind them higher.
constexpr Vec3 kPlaces[] = {{-62.0f, -118.0f, 0.0f}, {60.0f, -122.0f, 0.0f}, {-56.0f, -36.0f, 0.0f}, {58.0f, -30.0f, 0.0f}};
static_assert(std::size(kPlaces) == std::size(kMicrobes), "the bottle closes only when every place is taken");

Gym_Color* Picture(const std::string& texture, const Vec3& at, float alpha, GameObject* parent) {
    GameObject* o = SceneArt::Sprite(AtlasNames::kGym, texture, at, parent);
    auto* sprite = o->GetComponent<AtlasSprite>();
    sprite->SetColor({1.0f, 1.0f, 1.0f, alpha});
    auto* c = o->AddComponent<Gym_Color>();
    c->selfSprite = sprite;
    return c;
}

template <typename T>
T* Tool(const std::string& texture, ITEMS_TYPE type, const Vec3& at) {
    GameObject* o = SceneArt::Sprite(AtlasNames::kGym, texture, at);
    auto* item = o->AddComponent<T>();
    item->selfItemType = type;
    item->selfSprite = o->GetComponent<AtlasSprite>();
    return item;
}

Gym_Microbe* Microbe(const MicrobeAt& m) {
    GameObject* o = GameObject::Create(std::string("Microbe_") + m.kind);
    o->SetPosition(m.at);
    o->SetLocalScale({kMicrobeScale, kMicrobeScale, kMicrobeScale});
    auto* anim = o->AddComponent<BoneAnimation>();
    anim->Load(std::string("hillsking_microbe_") + m.kind);
    anim->Play("Normal");
    auto* microbe = o->AddComponent<Gym_Microbe>();
    microbe->selfItemType = ITEMS_TYPE::microbe;
    microbe->selfAnim = anim;
    // The hill's microbes: the purple one winds up a throw, the others hop on the spot.
    microbe->list_IdleAnim = {std::string(m.kind) == "purple" ? "Throw" : "Jump"};
    return microbe;
}

}  // namespace

void Gym_General::BuildScene() {
    // The gym has no level of its own; it plays the cleaning music and goes on as the clean game
    // would. Where a microbe stands in front of another, the front one is picked up.
    auto scene = GamesScene::Make<Gym_General>(
        GAMES_LEVEL::Clean,
        {.background = {0.80f, 0.91f, 0.97f, 1.0f}, .frontIsTouched = true, .releaseOutsideIsRelease = true});
    TouchableObjectController* dispatcher = scene.Dispatcher();

    // The tooth and its stones.
    Teeth_General* tooth = TeethTemplate::Create();
    const Vec3 scale = tooth->ScaleTeeth();
    tooth->SetScaleTeeth({scale.x * kToothSize, scale.y * kToothSize, scale.z});
    tooth->Owner()->SetLocalScale(tooth->ScaleTeeth());
    tooth->Owner()->SetPosition(kToothAt);
    auto* stones = GameObject::Create("TeethStoneController")->AddComponent<Gym_TeethStoneController>();
    int n = 0;
    for (const Vec3& at : kStones) {
        ++n;
        GameObject* o = SceneArt::Sprite(AtlasNames::kGym, "stone_" + std::to_string(n), at, tooth->Owner());
        o->SetLocalScale({kStoneScale, kStoneScale, 1.0f});
        auto* stone = o->AddComponent<Gym_TeethStone>();
        stone->selfSprite = o->GetComponent<AtlasSprite>();
        stone->script_FallDownObject = o->AddComponent<FallDownObject>();
        stones->list_Stones.emplace_back(stone);
    }

    // The tools.
    auto* items = GameObject::Create("ItemController")->AddComponent<Gym_ItemController>();
    auto* hammer = Tool<Gym_ItemHammer>("hammer", ITEMS_TYPE::hammer, {0, 0, -5});
    GameObject* head = GameObject::Create("PointTouch", hammer->Owner());
    hammer->pointTouchGO = head;
    items->list_Items.emplace_back(hammer);

    auto* bottle = Tool<Gym_ItemBottle>("bottle", ITEMS_TYPE::bottle, kBottleAt);
    GameObject* mouth = GameObject::Create("Mouth", bottle->Owner());
    mouth->SetLocalPosition({0.0f, 120.0f, 0.0f});
    bottle->pointGO = mouth;
    for (const Vec3& at : kPlaces) {
        GameObject* place = GameObject::Create("Place", bottle->Owner());
        place->SetLocalPosition(at);
        bottle->list_Points.emplace_back(place);
    }
    SceneArt::Sprite(AtlasNames::kGym, "bottle_front", {0.0f, 0.0f, -0.5f}, bottle->Owner());
    // The lid waits above the rim, unseen, and drops onto it as it closes.
    bottle->colorCup = Picture("bottle_lid", {0.0f, 250.0f, -0.6f}, 0.0f, bottle->Owner());
    items->list_Items.emplace_back(bottle);

    auto* leaf = Tool<Gym_Leaf>("leaf", ITEMS_TYPE::leaf, {0, 0, -5});
    items->list_Items.emplace_back(leaf);

    auto* microbes = GameObject::Create("MicrobeController")->AddComponent<Gym_MicrobeController>();
    for (const MicrobeAt& m : kMicrobes) {
        Gym_Microbe* microbe = Microbe(m);
        microbes->list_Microbes.emplace_back(microbe);
        items->list_Items.emplace_back(microbe);
    }

    // What the leaf leaves on the tooth: its juice, then the cream; it grows from nothing.
    GameObject* grown = GameObject::Create("LeafController");
    grown->SetPosition({kToothAt.x, kToothAt.y + 165.0f, -2.0f});
    grown->SetLocalScale({0.0f, 0.0f, 0.0f});
    auto* leafController = grown->AddComponent<Gym_LeafController>();
    leafController->list_Leaf = {Picture("leaf_juice_1", {-20.0f, 10.0f, 0.0f}, 1.0f, grown),
                                 Picture("leaf_juice_2", {30.0f, -20.0f, -0.01f}, 1.0f, grown)};
    leafController->colorCrema = Picture("cream", {0.0f, 0.0f, -0.02f}, 0.0f, grown);

    // The badge in the top right corner: the tooth's state.
    GameObject* badge = GameObject::Create("StatePictures");
    badge->SetPosition({0.0f, 0.0f, -8.0f});
    SceneArt::PinToCorner(badge, {1.0f, 1.0f}, {120.0f, 120.0f});
    auto* pictures = badge->AddComponent<Gym_GymController>();
    pictures->spriteGym1 = Picture("gym_1", {0, 0, 0.0f}, 1.0f, badge);
    pictures->spriteGym2 = Picture("gym_2", {0, 0, -0.01f}, 0.0f, badge);
    pictures->spritePimple1 = Picture("pimple_1", {0, 0, -0.02f}, 1.0f, badge);
    pictures->spritePimple2 = Picture("pimple_2", {0, 0, -0.03f}, 1.0f, badge);
    pictures->spriteGym3 = Picture("gym_3", {0, 0, -0.04f}, 0.0f, badge);

    Gym_General* game = scene.Game();
    game->script_Teeth_General = tooth;
    game->script_TeethStoneController = stones;
    game->script_ItemController = items;
    // Each part reaches what it acts on through its own references, never through the game.
    items->script_TouchableObjectController = dispatcher;
    microbes->script_TouchableObjectController = dispatcher;
    for (const Ref<Gym_Item>& item : items->list_Items) item->script_TouchableObjectController = dispatcher;
    hammer->script_TeethStoneController = stones;
    hammer->script_Teeth_General = tooth;
    leaf->script_LeafController = leafController;
    leafController->script_GymController = pictures;
    for (const Ref<Gym_Microbe>& microbe : microbes->list_Microbes) microbe->script_ItemController = items;
    game->script_GymController = pictures;
    game->script_MicrobeController = microbes;
    game->script_LeafController = leafController;
}
