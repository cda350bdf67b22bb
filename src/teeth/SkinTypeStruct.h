#pragma once

#include <cstdint>
#include <string>

#include "teeth/SKIN_TYPE.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Vegetables.h"

class Teeth_General;

// One tooth look as a value: its family and the member of that family. The mini-games build
// records, draw random ones and compare them; every field starts at 0.
class SkinTypeStruct {
public:
    SkinTypeStruct() = default;
    // What a tooth wears: its current flower, fruit, vegetable, animal, suit, hairstyle type and
    // accessory type (the style numbers stay 0); the family is that of the first of them, in this
    // order, that is not 0. A tooth that wore a flower and then a fruit reads as a flower, since
    // the look keeps each family's last member. A record of nothing for a null tooth.
    explicit SkinTypeStruct(const Teeth_General* teeth);

    SKIN_TYPE SkinType() const { return skinType; }
    Teeth_Skin_Flowers::FLOWERS_TYPE FlowerType() const { return flowerType; }
    Teeth_Skin_Fruits::FRUITS_TYPE FruitType() const { return fruitType; }
    Teeth_Skin_Vegetables::VEGETABLES_TYPE VegetabeType() const { return vegetabeType; }
    Teeth_Skin_Animals::ANIMALS_TYPE AnimalType() const { return animalType; }
    Teeth_Skin_Suits::SUITS_TYPE SuitType() const { return suitType; }
    Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE HairstyleType() const { return hairstyleType; }
    Teeth_Skin_Accessory::ACCESSORY_TYPE AccessoryType() const { return accessoryType; }

    std::int32_t HairstyleTypeHair() const { return hairstyleTypeHair; }
    void HairstyleTypeHair(std::int32_t style) { hairstyleTypeHair = style; }
    std::int32_t HairstyleTypBeard() const { return hairstyleTypBeard; }
    void HairstyleTypBeard(std::int32_t style) { hairstyleTypBeard = style; }

    // Clears the family members (the hairstyle fields keep their values) and picks a random
    // member of the family: fruits, vegetables, flowers and animals 1 ... 4, suits 1 ... 8,
    // accessories 1 ... 12. `HAIRSTYLE`, `DIRTY` and `NONE` pick nothing more.
    void GenerateRandomSkinType(SKIN_TYPE type);
    // The same family and members; the two style numbers take no part.
    bool IsTheSame(const SkinTypeStruct& other) const;
    // Sets the tooth look's property of the record's family to the record's member, which redraws
    // the tooth; an accessory keeps the look's current id and sex. Other families change nothing.
    void SetTeethType(Teeth_General* teeth) const;
    // The record in words for the state dump: the family and its member, "fruits/apple",
    // "suits/cowboy", "accessory/crown"; "none" for a record of nothing.
    std::string Words() const;

    SKIN_TYPE skinType = SKIN_TYPE::NONE;
    Teeth_Skin_Flowers::FLOWERS_TYPE flowerType = Teeth_Skin_Flowers::FLOWERS_TYPE::none;
    Teeth_Skin_Fruits::FRUITS_TYPE fruitType = Teeth_Skin_Fruits::FRUITS_TYPE::none;
    Teeth_Skin_Vegetables::VEGETABLES_TYPE vegetabeType = Teeth_Skin_Vegetables::VEGETABLES_TYPE::none;
    Teeth_Skin_Animals::ANIMALS_TYPE animalType = Teeth_Skin_Animals::ANIMALS_TYPE::none;
    Teeth_Skin_Suits::SUITS_TYPE suitType = Teeth_Skin_Suits::SUITS_TYPE::none;
    Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE hairstyleType = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE::none;
    Teeth_Skin_Accessory::ACCESSORY_TYPE accessoryType = Teeth_Skin_Accessory::ACCESSORY_TYPE::none;

private:
    std::int32_t hairstyleTypeHair = 0;
    std::int32_t hairstyleTypBeard = 0;
};
