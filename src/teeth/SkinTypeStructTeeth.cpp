/*
 * Offers the exchange between a look record and a tooth as static functions, working on the
 * record's public fields. Both directions go through the tooth's Teeth_Skin and do nothing to it
 * when the tooth or the skin is null. The logic matches the constructor and SetTeethType of
 * SkinTypeStruct, so a change to the family order or to a case belongs in both places, or the two
 * routes would disagree about the same tooth.
 */
#include "teeth/SkinTypeStructTeeth.h"

#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

SkinTypeStruct SkinTypeStructTeeth::FromTeeth(const Teeth_General* teeth) {
    SkinTypeStruct record;
    const Teeth_Skin* skin = teeth ? teeth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return record;
    record.flowerType = skin->CurrentFlowers();
    record.fruitType = skin->CurrentFruits();
    record.vegetabeType = skin->CurrentVegetable();
    record.animalType = skin->CurrentAnimal();
    record.suitType = skin->CurrentSuit();
    record.hairstyleType = skin->CurrentHairstyle();
    record.accessoryType = skin->CurrentAccessory();
    using T = SKIN_TYPE;
    // The chain stops at the first member that is set: with animal 1 and accessory 4 the family is
    // ANIMALS, and accessoryType still holds 4.
    if (record.flowerType != Teeth_Skin::FLOWERS_TYPE::none) {
        record.skinType = T::FLOWERS;
    } else if (record.fruitType != Teeth_Skin::FRUITS_TYPE::none) {
        record.skinType = T::FRUITS;
    } else if (record.vegetabeType != Teeth_Skin::VEGETABLES_TYPE::none) {
        record.skinType = T::VEGETABLES;
    } else if (record.animalType != Teeth_Skin::ANIMALS_TYPE::none) {
        record.skinType = T::ANIMALS;
    } else if (record.suitType != Teeth_Skin::SUITS_TYPE::none) {
        record.skinType = T::SUITS;
    } else if (record.hairstyleType != Teeth_Skin::HAIRSTYLE_TYPE::none) {
        record.skinType = T::HAIRSTYLE;
    } else if (record.accessoryType != Teeth_Skin::ACCESSORY_TYPE::none) {
        record.skinType = T::ACCESSORY;
    }
    // With every member at `none` the family is still the default NONE.
    return record;
}

void SkinTypeStructTeeth::SetTeethType(const SkinTypeStruct& record, Teeth_General* teeth) {
    Teeth_Skin* skin = teeth ? teeth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    switch (record.skinType) {
        case SKIN_TYPE::FRUITS: skin->SetCurrentFruits(record.fruitType); break;
        case SKIN_TYPE::VEGETABLES: skin->SetCurrentVegetable(record.vegetabeType); break;
        case SKIN_TYPE::FLOWERS: skin->SetCurrentFlowers(record.flowerType); break;
        case SKIN_TYPE::ANIMALS: skin->SetCurrentAnimal(record.animalType); break;
        case SKIN_TYPE::SUITS: skin->SetCurrentSuit(record.suitType); break;
        case SKIN_TYPE::HAIRSTYLE: skin->SetCurrentHairstyle(record.hairstyleType); break;
        case SKIN_TYPE::ACCESSORY: skin->SetCurrentAccessory(record.accessoryType); break;
        // A NONE record does not undress the tooth; it leaves the current look in place.
        default: break;
    }
}
