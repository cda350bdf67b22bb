/*
 * Maps a flower to its picture name and hands that, with the family's atlas, to the shared swap.
 */
#include "teeth/Teeth_Skin_Flowers.h"

#include "teeth/TeethRigNames.h"

std::string Teeth_Skin_Flowers::GetFlowersStr(FLOWERS_TYPE type) {
    switch (type) {
        case FLOWERS_TYPE::bellflower: return "bellflower";
        case FLOWERS_TYPE::chrysanthemum: return "chrysanthemum";
        case FLOWERS_TYPE::rose: return "rose";
        case FLOWERS_TYPE::sunflower: return "sunflower";
        default: return "";
    }
}

void Teeth_Skin_Flowers::SetFlowers(Animation* anim, FLOWERS_TYPE type) {
    // For `none` the empty name travels on as the target picture, which SetBone takes as the order
    // to hide.
    SetBone(anim, BoneImagesStruct(TeethRigNames::kSkin1, "_EmptyTexture", GetFlowersStr(type), SkinAtlas(SKIN_INFORMATION_TYPE::flowers)));
}
