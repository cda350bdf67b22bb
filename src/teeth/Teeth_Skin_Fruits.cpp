/*
 * Maps a fruit to its picture name and hands that, with the family's atlas, to the shared swap.
 */
#include "teeth/Teeth_Skin_Fruits.h"

#include "teeth/TeethRigNames.h"

std::string Teeth_Skin_Fruits::GetFruitsStr(FRUITS_TYPE type) {
    switch (type) {
        case FRUITS_TYPE::apple: return "apple";
        case FRUITS_TYPE::lemon: return "lemon";
        case FRUITS_TYPE::orange: return "orange";
        case FRUITS_TYPE::pear: return "pear";
        default: return "";
    }
}

void Teeth_Skin_Fruits::SetFruits(Animation* anim, FRUITS_TYPE type) {
    // Flowers and hair use this bone too, so a fruit takes the place of what they put there.
    SetBone(anim, BoneImagesStruct(TeethRigNames::kSkin1, "_EmptyTexture", GetFruitsStr(type), SkinAtlas(SKIN_INFORMATION_TYPE::fruits)));
}
