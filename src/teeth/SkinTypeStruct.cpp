/*
 * Carries a tooth look between three forms: a random draw, a live tooth and a text. The
 * constructor copies the members from the tooth's Teeth_Skin and derives the family from them,
 * while SetTeethType goes the other way and hands over just the member that the family selects.
 * The family therefore decides which member counts when a record is applied or put in words, but
 * IsTheSame weighs the members of the other families as well.
 */
#include "teeth/SkinTypeStruct.h"

#include <iterator>

#include "platform/core/Random.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

namespace {
// A whole number from 1 to `last`, both included.
int From1To(int last) { return engine::Random::Range(1, last + 1); }
}  // namespace

// Resetting the members first leaves the drawn one as the only non-zero member outside the
// hairstyle, so a reused record carries nothing over from an earlier draw. Each draw starts at 1
// because 0 is `none`: for ACCESSORY, From1To(12) asks for Range(1, 13) and gives 1 to 12. The
// bounds have to follow the enums, since the cast accepts any number.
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

// The two tables are indexed by the enum's number, so their order must match the enum values:
// accessory 3 gives "accessory/crown".
std::string SkinTypeStruct::Words() const {
    static const char* const hairstyles[] = {"none", "hair", "beard"};
    static const char* const accessories[] = {"none",    "barrette", "bead", "crown", "diadem",  "glasses",  "hat",
                                              "mickey", "rim",      "scarf", "bow",  "buttons", "sigarette"};
    // A value beyond the table is written as its number, so accessory 13 gives "accessory/13". A
    // negative value becomes a huge index in the cast to size_t and takes the same path.
    const auto named = [](const char* const* names, std::size_t count, auto value) {
        const auto i = static_cast<std::size_t>(value);
        return i < count ? std::string(names[i]) : std::to_string(static_cast<int>(value));
    };
    switch (skinType) {
        case SKIN_TYPE::FRUITS: return "fruits/" + Teeth_Skin_Fruits::GetFruitsStr(fruitType);
        case SKIN_TYPE::VEGETABLES: return "vegetables/" + Teeth_Skin_Vegetables::GetVegetableStr(vegetabeType);
        case SKIN_TYPE::FLOWERS: return "flowers/" + Teeth_Skin_Flowers::GetFlowersStr(flowerType);
        case SKIN_TYPE::ANIMALS: return "animals/" + Teeth_Skin_Animals::GetAnimalsStr(animalType);
        case SKIN_TYPE::SUITS: return "suits/" + Teeth_Skin_Suits::GetSuitsStr(suitType);
        case SKIN_TYPE::HAIRSTYLE: return "hairstyle/" + named(hairstyles, std::size(hairstyles), hairstyleType);
        case SKIN_TYPE::ACCESSORY: return "accessory/" + named(accessories, std::size(accessories), accessoryType);
        case SKIN_TYPE::DIRTY: return "dirty";
        default: return "none";
    }
}

// Members outside the family count too: two fruit records with the same fruit differ when one
// still holds a suit.
bool SkinTypeStruct::IsTheSame(const SkinTypeStruct& other) const {
    return skinType == other.skinType && flowerType == other.flowerType && fruitType == other.fruitType &&
           vegetabeType == other.vegetabeType && animalType == other.animalType && suitType == other.suitType &&
           hairstyleType == other.hairstyleType && accessoryType == other.accessoryType;
}

// Without a tooth or its skin, the early return leaves the defaults from the field initializers,
// which is the NONE family.
SkinTypeStruct::SkinTypeStruct(const Teeth_General* teeth) {
    const Teeth_Skin* skin = teeth ? teeth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    flowerType = skin->CurrentFlowers();
    fruitType = skin->CurrentFruits();
    vegetabeType = skin->CurrentVegetable();
    animalType = skin->CurrentAnimal();
    suitType = skin->CurrentSuit();
    hairstyleType = skin->CurrentHairstyle();
    accessoryType = skin->CurrentAccessory();
    using T = SKIN_TYPE;
    // The first match sets only the family; later members stay in the record. With fruit 2 and
    // suit 3 the family is FRUITS and suitType remains 3. When all are `none`, skinType keeps
    // NONE.
    if (flowerType != Teeth_Skin::FLOWERS_TYPE::none) {
        skinType = T::FLOWERS;
    } else if (fruitType != Teeth_Skin::FRUITS_TYPE::none) {
        skinType = T::FRUITS;
    } else if (vegetabeType != Teeth_Skin::VEGETABLES_TYPE::none) {
        skinType = T::VEGETABLES;
    } else if (animalType != Teeth_Skin::ANIMALS_TYPE::none) {
        skinType = T::ANIMALS;
    } else if (suitType != Teeth_Skin::SUITS_TYPE::none) {
        skinType = T::SUITS;
    } else if (hairstyleType != Teeth_Skin::HAIRSTYLE_TYPE::none) {
        skinType = T::HAIRSTYLE;
    } else if (accessoryType != Teeth_Skin::ACCESSORY_TYPE::none) {
        skinType = T::ACCESSORY;
    }
}

// The member is passed on even when it is `none`, as in a HAIRSTYLE record whose hairstyleType was
// never set.
void SkinTypeStruct::SetTeethType(Teeth_General* teeth) const {
    Teeth_Skin* skin = teeth ? teeth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    switch (skinType) {
        case SKIN_TYPE::FRUITS: skin->SetCurrentFruits(fruitType); break;
        case SKIN_TYPE::VEGETABLES: skin->SetCurrentVegetable(vegetabeType); break;
        case SKIN_TYPE::FLOWERS: skin->SetCurrentFlowers(flowerType); break;
        case SKIN_TYPE::ANIMALS: skin->SetCurrentAnimal(animalType); break;
        case SKIN_TYPE::SUITS: skin->SetCurrentSuit(suitType); break;
        case SKIN_TYPE::HAIRSTYLE: skin->SetCurrentHairstyle(hairstyleType); break;
        case SKIN_TYPE::ACCESSORY: skin->SetCurrentAccessory(accessoryType); break;
        // NONE and DIRTY have no member to hand over, so they end here without touching the skin.
        default: break;
    }
}
