// The "Suits" scene: what the controller finds set when it starts.
#include <algorithm>

#include "app/SceneArt.h"
#include "games/GamesScene.h"
#include "games/Suits/Suits_General.h"
#include "games/Suits/Suits_Item.h"
#include "games/Suits/Suits_Scenery.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethTemplate.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace {

using SUITS_TYPE = Teeth_Skin_Suits::SUITS_TYPE;
using SUITS_PART = Teeth_Skin_Suits::SUITS_PART;
using SUITS_BONE_PART = Teeth_Skin_Suits::SUITS_BONE_PART;

// Pictures put upright in a row from left to right, each overlapping the one before a little,
// their middles at one height.
void JoinPictures(const std::vector<GameObject*>& pictures) {
    constexpr float kOverlap = 0.12f;
    float x = 0.0f;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject* p = pictures[i];
        p->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        const Bounds b = p->GetComponent<AtlasSprite>()->WorldBounds();
        const float w = b.Size().x;
        if (i > 0) x -= w * kOverlap;
        const Vec3 at = p->Position();
        p->SetPosition({at.x + (x + w / 2.0f - b.center.x), at.y - b.center.y, at.z});
        x += w;
    }
}

// A costume piece drawn as the tooth wears it: one picture per bone of the piece, placed, scaled
// and turned by the costume's table, then moved so the piece's middle is the object's origin.
Suits_Item* MakeItem(SUITS_TYPE type, SUITS_PART part) {
    GameObject* o = GameObject::Create(Teeth_Skin_Suits::GetSuitsStr(type) + "_piece_" + std::to_string(static_cast<int>(part)));
    o->SetLocalScale(TeethTemplate::kScale);
    auto* item = o->AddComponent<Suits_Item>();
    item->currentType = type;
    item->currentPart = part;
    std::vector<SUITS_BONE_PART> parts;
    item->boneStringArr = Teeth_Skin_Suits::GetSuitPartBoneStr(type, part, &parts);
    auto* getter = o->AddComponent<objectSizeGetter>();
    const auto atlas = TextureAtlas::Load(AtlasNames::kSuits);
    std::vector<GameObject*> pictures;
    for (SUITS_BONE_PART p : parts) {
        const std::string name = Teeth_Skin_Suits::GetFullSuitsStr(type, p);
        if (!atlas || !atlas->Find(name)) continue;
        const Teeth_Skin_Suits::Placement place = Teeth_Skin_Suits::GetSuitsPlacement(type, p);
        GameObject* picture = GameObject::Create(name, o);
        picture->SetLocalPosition({place.position.x, place.position.y, -0.01f * static_cast<float>(place.depth)});
        picture->SetLocalScale(place.scale);
        picture->SetLocalEulerAngles(place.eulerAngles);
        auto* sprite = picture->AddComponent<AtlasSprite>();
        sprite->Set(atlas, name);
        getter->spritesArray.emplace_back(sprite);
        if (!item->selfSprite || sprite->Size().x * sprite->Size().y > item->selfSprite->Size().x * item->selfSprite->Size().y) {
            item->selfSprite = sprite;
        }
        pictures.push_back(picture);
    }
    item->script_objectSizeGetter = getter;
    // An accessory is held in both hands (a staff and a book, a ring and a bell): on the tooth the
    // two lie far apart, so in the row they stand upright side by side, just touching, and read as
    // one thing to take.
    if (part == SUITS_PART::accesory && pictures.size() > 1) JoinPictures(pictures);
    // The middle of the pictures at the origin, where the finger takes the piece.
    if (!pictures.empty()) {
        Bounds all = pictures.front()->GetComponent<AtlasSprite>()->WorldBounds();
        for (GameObject* p : pictures) all.Encapsulate(p->GetComponent<AtlasSprite>()->WorldBounds());
        const Vec3 shift = (all.center - o->Position());
        for (GameObject* p : pictures) p->SetPosition(p->Position() - Vec3{shift.x, shift.y, 0.0f});
    }
    return item;
}

void Clouds() {
    const struct { const char* name; Vec3 at; } kClouds[] = {{"cloud_2", {-330, 300, 90}}, {"cloud_1", {320, 310, 90}}};
    for (const auto& c : kClouds) {
        // Hung from above: the cloud swings about a point over it.
        GameObject* hook = GameObject::Create("CloudHook");
        hook->SetPosition({c.at.x, c.at.y + 200.0f, c.at.z});
        hook->AddComponent<Suits_Cloud>();
        SceneArt::Sprite(AtlasNames::kBeach, c.name, {0.0f, -200.0f, 0.0f}, hook);
    }
}

// The side curtains, one at each edge of the view (the right one the left mirrored), in front of
// the clouds and behind the teeth; each finds its edge when it starts.
void Curtains() {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* curtain = SceneArt::Sprite("bg_suits", "curtain", {side, 0.0f, 80.0f});
        curtain->SetName(side < 0.0f ? "CurtainLeft" : "CurtainRight");
        curtain->SetLocalScale({-side, 1.0f, 1.0f});
        curtain->AddComponent<Suits_Curtain>();
    }
}

}  // namespace

void Suits_General::BuildScene() {
    // A piece let go where the finger no longer covers it is dropped all the same.
    auto scene = GamesScene::Make<Suits_General>(GAMES_LEVEL::Suits, {.background = {0.55f, 0.25f, 0.32f, 1.0f},
                                                                     .touchBy = touchType::touchTestBy_objectSizeGetter,
                                                                     .releaseOutsideIsRelease = true,
                                                                     .scenery = [] {
                                                                         Clouds();
                                                                         Curtains();
                                                                     }});

    Suits_General* game = scene.Game();
    game->teethFillType = TEETH_FILL_TYPE::line;
    game->prefab_Teeth = [] { return TeethTemplate::Create(); };
    // The frame hands out items only with a template; the pieces come from the costume templates.
    game->prefab_Item = []() -> Games_GeneralItem* { return nullptr; };
    for (int t = 1; t < static_cast<int>(SUITS_TYPE::COUNT); ++t) {
        for (int p = 1; p < static_cast<int>(SUITS_PART::COUNT); ++p) {
            const auto type = static_cast<SUITS_TYPE>(t);
            const auto part = static_cast<SUITS_PART>(p);
            game->prefab_ItemsArr.push_back({type, part, [type, part] { return MakeItem(type, part); }});
        }
    }
}
