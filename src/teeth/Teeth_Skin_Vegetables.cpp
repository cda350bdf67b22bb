/*
 * Puts a vegetable picture on a single bone, with the enum value turned into the picture's name
 * first.
 */
#include "teeth/Teeth_Skin_Vegetables.h"

#include "teeth/TeethRigNames.h"

std::string Teeth_Skin_Vegetables::GetVegetableStr(VEGETABLES_TYPE type) {
    switch (type) {
        case VEGETABLES_TYPE::broccoli: return "broccoli";
        case VEGETABLES_TYPE::cucumber: return "cucumber";
        case VEGETABLES_TYPE::pumpkin: return "pumpkin";
        case VEGETABLES_TYPE::tomato: return "tomato";
        default: return "";
    }
}

void Teeth_Skin_Vegetables::SetVegetable(Animation* anim, VEGETABLES_TYPE type) {
    // The swap starts from "_EmptyTexture", the picture costume bones show until dressed.
    SetBone(anim, BoneImagesStruct(TeethRigNames::kSkin1, "_EmptyTexture", GetVegetableStr(type), SkinAtlas(SKIN_INFORMATION_TYPE::vegetables)));
}
