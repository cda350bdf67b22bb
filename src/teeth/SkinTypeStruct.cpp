#include "teeth/SkinTypeStruct.h"

#include "platform/core/Random.h"

namespace {
// A whole number from 1 to `last`, both included.
int From1To(int last) { return engine::Random::Range(1, last + 1); }
}  // namespace

void SkinTypeStruct::GenerateRandomSkinType(SKIN_TYPE type) {
    skinType = type;
    flowerType = Teeth_Skin_Flowers::FLOWERS_TYPE::none;
    fruitType = Teeth_Skin_Fruits::FRUITS_TYPE::none;
    vegetabeType = Teeth_Skin_Vegetables::VEGETABLES_TYPE::none;
    animalType = Teeth_Skin_Animals::ANIMALS_TYPE::none;
    suitType = Teeth_Skin_Suits::SUITS_TYPE::none;
    accessoryType = Teeth_Skin_Accessory::ACCESSORY_TYPE::none;
    switch (type) {
        case SKIN_TYPE::FRUITS: fruitType = static_cast<Teeth_Skin_Fruits::FRUITS_TYPE>(From1To(4)); break;
        case SKIN_TYPE::VEGETABLES:
            vegetabeType = static_cast<Teeth_Skin_Vegetables::VEGETABLES_TYPE>(From1To(4));
            break;
        case SKIN_TYPE::FLOWERS: flowerType = static_cast<Teeth_Skin_Flowers::FLOWERS_TYPE>(From1To(4)); break;
        case SKIN_TYPE::ANIMALS: animalType = static_cast<Teeth_Skin_Animals::ANIMALS_TYPE>(From1To(4)); break;
        case SKIN_TYPE::SUITS: suitType = static_cast<Teeth_Skin_Suits::SUITS_TYPE>(From1To(8)); break;
        case SKIN_TYPE::ACCESSORY:
            accessoryType = static_cast<Teeth_Skin_Accessory::ACCESSORY_TYPE>(From1To(12));
            break;
        default: break;
    }
}

bool SkinTypeStruct::IsTheSame(const SkinTypeStruct& other) const {
    return skinType == other.skinType && flowerType == other.flowerType && fruitType == other.fruitType &&
           vegetabeType == other.vegetabeType && animalType == other.animalType && suitType == other.suitType &&
           hairstyleType == other.hairstyleType && accessoryType == other.accessoryType;
}
