/*
 * Holds which flower, fruit or vegetable a draggable picture stands for, shows that pattern and
 * tells whether a given tooth wears it. Each single-family SetType stores its value, then hands
 * the family and the pattern's name to ShowPicture, which sets the sprite from that family's
 * atlas. CheckItem and DescribeState later read the stored values.
 */
#include "games/FindItem/FindItem_Item.h"

#include "platform/core/GameObject.h"
#include "teeth/SKIN_INFORMATION_TYPE.h"
#include "teeth/TeethSkinInInformation.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void FindItem_Item::Start() { SpriteTexturesController::ChangeTextures(Owner()); }

void FindItem_Item::SetType(FLOWERS_TYPE flower, FRUITS_TYPE fruit, VEGETABLES_TYPE vegetable) {
    if (flower != FLOWERS_TYPE::none) {
        SetType(flower);
    } else if (fruit != FRUITS_TYPE::none) {
        SetType(fruit);
    } else if (vegetable != VEGETABLES_TYPE::none) {
        SetType(vegetable);
    }
}

// Leaves the other two families as they were, so give an item one family only: CheckItem compares
// all three.
void FindItem_Item::SetType(FLOWERS_TYPE type) {
    flowerType = type;
    ShowPicture(SKIN_INFORMATION_TYPE::flowers, Teeth_Skin_Flowers::GetFlowersStr(type));
}

void FindItem_Item::SetType(FRUITS_TYPE type) {
    fruitType = type;
    ShowPicture(SKIN_INFORMATION_TYPE::fruits, Teeth_Skin_Fruits::GetFruitsStr(type));
}

void FindItem_Item::SetType(VEGETABLES_TYPE type) {
    vegetabeType = type;
    ShowPicture(SKIN_INFORMATION_TYPE::vegetables, Teeth_Skin_Vegetables::GetVegetableStr(type));
}

// Without a sprite or a skin registry the picture stays as it was, but the type is already stored
// and CheckItem works.
void FindItem_Item::ShowPicture(SKIN_INFORMATION_TYPE family, const std::string& name) {
    AtlasSprite* sprite = selfSprite.Get();
    const TeethSkinInInformation* registry = TeethSkinInInformation::Instance();
    if (!sprite || !registry) return;
    sprite->Set(registry->GetSkinAtlas(family), name + "_pattern");
    // The picture comes in at once, never its placeholder.
    SpriteTexturesController::ChangeTextures(Owner());
}

// `none` has to agree too: a tooth with the right flower and also a fruit does not match a flower
// item. A null tooth never matches.
bool FindItem_Item::CheckItem(const Teeth_Skin* teeth) const {
    return teeth && teeth->CurrentFlowers() == flowerType && teeth->CurrentVegetable() == vegetabeType &&
           teeth->CurrentFruits() == fruitType;
}

void FindItem_Item::DescribeState(State& out) const {
    std::string look = "none";
    if (flowerType != FLOWERS_TYPE::none) {
        look = "flowers/" + Teeth_Skin_Flowers::GetFlowersStr(flowerType);
    } else if (fruitType != FRUITS_TYPE::none) {
        look = "fruits/" + Teeth_Skin_Fruits::GetFruitsStr(fruitType);
    } else if (vegetabeType != VEGETABLES_TYPE::none) {
        look = "vegetables/" + Teeth_Skin_Vegetables::GetVegetableStr(vegetabeType);
    }
    out.emplace_back("look", look);
}
