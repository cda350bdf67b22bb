// The "Memory" scene: what the controller finds set when it starts.
#include <algorithm>
#include <vector>

#include "app/SceneArt.h"
#include "games/GamesScene.h"
#include "games/Memory/Memory_Car.h"
#include "games/Memory/Memory_General.h"
#include "games/Memory/Memory_House.h"
#include "games/Memory/Memory_RoadController.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/BezierCurve.h"
#include "teeth/TeethTemplate.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace {

// The road's centre line (assets/art/memory/make.py draws the road along it): one cubic across
// the widest view and beyond, its handles a third of the way in, so a car's x runs evenly.
constexpr float kRoadBend = 60.0f;
constexpr float kLaneEnd = 1000.0f;
// Where the wheels touch in each lane, above or below the centre line; the lower lane is nearer.
constexpr float kLaneUp = 10.0f;
constexpr float kLaneDown = -34.0f;

BezierCurve* Lane(GameObject* road, const char* name, float offset, float z, bool leftToRight) {
    GameObject* o = GameObject::Create(name, road);
    o->SetLocalPosition({0.0f, 0.0f, z});
    auto* curve = o->AddComponent<BezierCurve>();
    std::vector<Vec3> points{{-kLaneEnd, offset + 0.0f, 0.0f},
                             {-kLaneEnd / 3.0f, offset + kRoadBend, 0.0f},
                             {kLaneEnd / 3.0f, offset - kRoadBend, 0.0f},
                             {kLaneEnd, offset + 0.0f, 0.0f}};
    // Driven the other way, the same line is walked backwards.
    if (!leftToRight) std::reverse(points.begin(), points.end());
    curve->SetPoints(std::move(points));
    return curve;
}

struct CarLook {
    const char* texture;
    Vec2 wheels[2];
};
constexpr CarLook kCars[] = {
    {"car_1", {{-42.0f, 15.0f}, {44.0f, 15.0f}}},
    {"car_2", {{-52.0f, 15.0f}, {50.0f, 15.0f}}},
    {"car_3", {{-50.0f, 15.0f}, {48.0f, 15.0f}}},
};

Memory_Car* MakeCar(const CarLook& look) {
    GameObject* o = SceneArt::Sprite(AtlasNames::kMemory, look.texture, {0.0f, 0.0f, 0.0f});
    o->SetName("Car");
    auto* car = o->AddComponent<Memory_Car>();
    for (const Vec2& at : look.wheels) {
        GameObject* wheel = SceneArt::Sprite(AtlasNames::kMemory, "wheel", {at.x, at.y, -0.01f}, o);
        car->wheels.emplace_back(wheel);
    }
    return car;
}

Memory_House* MakeHouse() {
    GameObject* o = GameObject::Create("House");
    o->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* house = o->AddComponent<Memory_House>();
    GameObject* picture = SceneArt::Sprite(AtlasNames::kMemory, Memory_House::kFront, {0.0f, 0.0f, -1.0f}, o);
    picture->SetName("spriteHouse");
    house->spriteHouse = picture->GetComponent<AtlasSprite>();
    house->prefab_Teeth = TeethTemplate::Create(o);
    return house;
}

}  // namespace

void Memory_General::BuildScene() {
    // Where two houses overlap, the one drawn in front is the one tapped.
    auto scene = GamesScene::Make<Memory_General>(
        GAMES_LEVEL::Memory, {.background = {0.80f, 0.91f, 0.97f, 1.0f}, .frontIsTouched = true});

    GameObject* road = SceneArt::Sprite(AtlasNames::kMemory, "road", kRoadPosition);
    road->SetName("Road");
    SceneArt::MirrorSides(road);  // on across the widest screens, as the background is
    auto* roads = road->AddComponent<Memory_RoadController>();
    roads->roadTraectoryUp = Lane(road, "LaneUp", kLaneUp, -0.1f, true);
    roads->roadTraectoryDown = Lane(road, "LaneDown", kLaneDown, -0.2f, false);
    for (const CarLook& look : kCars) roads->prefab_CarsArr.emplace_back([&look] { return MakeCar(look); });

    Memory_General* game = scene.Game();
    game->prefab_House = MakeHouse;
    game->roadGO = road;
}
