/*
 * Draws a random look and puts a look into words. The number in iSubSkin means something only
 * together with skinType, so both are chosen and read as a pair.
 */
#include "games/Memory/Memory_SkinInfo.h"

#include <array>

#include "platform/core/Random.h"
#include "teeth/SkinTypeStruct.h"

using engine::Random;

Memory_SkinInfo::Memory_SkinInfo() {
    static constexpr std::array<SKIN_TYPE, 4> kFamilies{SKIN_TYPE::SUITS, SKIN_TYPE::VEGETABLES, SKIN_TYPE::FLOWERS,
                                                        SKIN_TYPE::ANIMALS};
    // The excluded upper end makes size() the right bound: 4 gives the indices 0 to 3.
    skinType = kFamilies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kFamilies.size())))];
    // The upper end is excluded: four members, eight for the suits.
    iSubSkin = Random::Range(1, skinType == SKIN_TYPE::SUITS ? 9 : 5);
}

std::string Memory_SkinInfo::Words() const {
    // Only the field of the look's own family is filled before SkinTypeStruct words it; NONE and
    // unlisted families return early.
    SkinTypeStruct look;
    look.skinType = skinType;
    switch (skinType) {
        case SKIN_TYPE::VEGETABLES: look.vegetabeType = static_cast<Teeth_Skin_Vegetables::VEGETABLES_TYPE>(iSubSkin); break;
        case SKIN_TYPE::FLOWERS: look.flowerType = static_cast<Teeth_Skin_Flowers::FLOWERS_TYPE>(iSubSkin); break;
        case SKIN_TYPE::ANIMALS: look.animalType = static_cast<Teeth_Skin_Animals::ANIMALS_TYPE>(iSubSkin); break;
        case SKIN_TYPE::SUITS: look.suitType = static_cast<Teeth_Skin_Suits::SUITS_TYPE>(iSubSkin); break;
        default: return "none";
    }
    return look.Words();
}
