/*
 * Works out the atlas and texture names behind the tooth's looks and keeps no state between calls.
 * One function turns a look family into an atlas name, another lists the families that have one,
 * and the last walks the look enums to collect {atlas, texture} pairs. That walk begins with the
 * rig's own atlas and then takes one family after another. Most names come from the Teeth_Skin
 * classes; the ones spelled out here have to be kept in step with the art by hand.
 */
#include "teeth/TeethSkinTextureList.h"

#include <set>

#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_BeachSkin.h"
#include "teeth/Teeth_Skin_Dirty.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Teeth.h"
#include "teeth/Teeth_Skin_Vegetables.h"
#include "textures/AtlasNames.h"

using SEX_TYPE = Teeth_Skin_Sex::SEX_TYPE;
using TEETH_TYPE = Teeth_Skin_Teeth::TEETH_TYPE;

std::string TeethSkinTextureList::AtlasName(SKIN_INFORMATION_TYPE type) {
    switch (type) {
        case SKIN_INFORMATION_TYPE::vegetables: return AtlasNames::kVegetables;
        case SKIN_INFORMATION_TYPE::fruits: return AtlasNames::kFruits;
        case SKIN_INFORMATION_TYPE::flowers: return AtlasNames::kFlowers;
        case SKIN_INFORMATION_TYPE::hairstyle: return AtlasNames::kHairstyle;
        case SKIN_INFORMATION_TYPE::animals: return AtlasNames::kAnimals;
        case SKIN_INFORMATION_TYPE::suits: return AtlasNames::kSuits;
        case SKIN_INFORMATION_TYPE::accessory: return AtlasNames::kAccessory;
        case SKIN_INFORMATION_TYPE::dirty: return AtlasNames::kDirty;
        case SKIN_INFORMATION_TYPE::beach_skin: return AtlasNames::kBeachSkin;
        case SKIN_INFORMATION_TYPE::beach_parts: return AtlasNames::kBeachParts;
        default: return "";
    }
}

// TeethTemplate passes each entry through AtlasName and puts the result on a new tooth's loading
// list, so a type added here needs its own case there; the default branch would add an empty name.
std::vector<SKIN_INFORMATION_TYPE> TeethSkinTextureList::RegistryTypes() {
    using S = SKIN_INFORMATION_TYPE;
    return {S::vegetables, S::fruits, S::flowers, S::hairstyle,  S::animals,
            S::suits,      S::accessory, S::dirty, S::beach_skin, S::beach_parts};
}

std::vector<std::pair<std::string, std::string>> TeethSkinTextureList::GetAllTextures() {
    std::vector<std::pair<std::string, std::string>> out;
    std::set<std::pair<std::string, std::string>> seen;
    // The set only tells whether a pair was seen, while the vector keeps first-come order. An
    // empty name counts as no picture and is dropped, so the loops below may ask for combinations
    // that have none.
    auto add = [&](const std::string& atlas, const std::string& texture) {
        if (texture.empty()) return;
        if (seen.insert({atlas, texture}).second) out.emplace_back(atlas, texture);
    };
    const TEETH_TYPE bodies[] = {TEETH_TYPE::molar, TEETH_TYPE::incisor, TEETH_TYPE::fang};
    const SEX_TYPE sexes[] = {SEX_TYPE::male, SEX_TYPE::famale};

    // The rig's own atlas: what costume bones start from, and the in-atlas swaps.
    const std::string teeth = kTeethAtlas;
    add(teeth, "_EmptyTexture");
    for (TEETH_TYPE body : bodies) add(teeth, Teeth_Skin_Teeth::GetTeethBodyStr(body));
    for (int n = 1; n <= 7; ++n) add(teeth, "pupil_" + std::to_string(n));
    // Each of these has a female twin, so three names give six, such as eye_close and
    // eye_close_female.
    for (const char* eye : {"white_eye_big", "white_eye_small", "eye_close"}) {
        add(teeth, eye);
        add(teeth, std::string(eye) + "_female");
    }
    for (const char* name : {"eye_happy", "cheek", "cheek_red", "sad_2", "sad_3"}) add(teeth, name);

    // Counting from 1 leaves out the enum's zero value, and COUNT itself is excluded; the
    // vegetables and flowers loops do the same.
    for (int i = 1; i < static_cast<int>(Teeth_Skin_Fruits::FRUITS_TYPE::COUNT); ++i) {
        add("fruits", Teeth_Skin_Fruits::GetFruitsStr(static_cast<Teeth_Skin_Fruits::FRUITS_TYPE>(i)));
    }
    for (int i = 1; i < static_cast<int>(Teeth_Skin_Vegetables::VEGETABLES_TYPE::COUNT); ++i) {
        add("vegetables",
            Teeth_Skin_Vegetables::GetVegetableStr(static_cast<Teeth_Skin_Vegetables::VEGETABLES_TYPE>(i)));
    }
    for (int i = 1; i < static_cast<int>(Teeth_Skin_Flowers::FLOWERS_TYPE::COUNT); ++i) {
        add("flowers", Teeth_Skin_Flowers::GetFlowersStr(static_cast<Teeth_Skin_Flowers::FLOWERS_TYPE>(i)));
    }

    using HAIR = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
    for (HAIR type : {HAIR::hair, HAIR::beard}) {
        for (SEX_TYPE sex : sexes) {
            // The bound is included: a count of 3 asks for styles 1, 2 and 3.
            for (int style = 1; style <= Teeth_Skin_Hairstyle::GetStyleCount(type); ++style) {
                add("hairstyle", Teeth_Skin_Hairstyle::GetHairStr(style, sex, type));
            }
        }
    }

    using ACC = Teeth_Skin_Accessory::ACCESSORY_TYPE;
    for (SEX_TYPE sex : sexes) {
        for (int t = 1; t < static_cast<int>(ACC::COUNT); ++t) {
            const auto type = static_cast<ACC>(t);
            // Unlike the hairstyle loop, the bound is excluded: a count of 3 asks for ids 1 and 2.
            for (int id = 1; id < Teeth_Skin_Accessory::GetAccessoryCount(type, sex); ++id) {
                add("accessory", Teeth_Skin_Accessory::GetAccessoryStr(type, sex, id));
            }
        }
    }

    using ANIMAL = Teeth_Skin_Animals::ANIMALS_TYPE;
    using PART = Teeth_Skin_Animals::ANIMALS_PART;
    for (int a = 1; a < static_cast<int>(ANIMAL::COUNT); ++a) {
        const auto animal = static_cast<ANIMAL>(a);
        // A piece without a suffix shows the bare animal name.
        for (int p = 0; p < static_cast<int>(PART::COUNT); ++p) {
            // Parts with an empty suffix all give the same pair for an animal, and add keeps it
            // once.
            add("animals", Teeth_Skin_Animals::GetAnimalsStr(animal) +
                               Teeth_Skin_Animals::GetAnimalsPartStr(animal, static_cast<PART>(p)));
        }
    }

    using SUIT = Teeth_Skin_Suits::SUITS_TYPE;
    using BONE = Teeth_Skin_Suits::SUITS_BONE_PART;
    for (int s = 1; s < static_cast<int>(SUIT::COUNT); ++s) {
        // Suits skip value 0 but bone parts include it, so part 0 gets a name too.
        for (int b = 0; b < static_cast<int>(BONE::COUNT); ++b) {
            add("suits", Teeth_Skin_Suits::GetFullSuitsStr(static_cast<SUIT>(s), static_cast<BONE>(b)));
        }
    }

    for (TEETH_TYPE body : bodies) {
        const std::string name = Teeth_Skin_Teeth::GetTeethBodyStr(body);
        add("beach_skin", name + "_naked");
        add("beach_skin", name + "_arm_1");
        add("beach_skin", name + "_arm_2");
    }
    add("beach_skin", "cheek_naked");

    using COUNT = Teeth_Skin_BeachSkin::PART_TYPE;
    for (TEETH_TYPE body : bodies) {
        // The enumerator's number doubles as the bound for the ids: a value of 4 asks for ids 1 to
        // 4.
        for (COUNT count : {COUNT::four, COUNT::six, COUNT::eight}) {
            for (int id = 1; id <= static_cast<int>(count); ++id) {
                add("beach_parts", Teeth_Skin_BeachSkin::GetPartStr(body, count, id));
            }
        }
    }

    for (TEETH_TYPE body : bodies) {
        // Both ends count, so each body is asked for DIRTY_STATE_COUNT + 1 depths, starting at 0.
        for (int depth = 0; depth <= Teeth_Skin_Dirty::DIRTY_STATE_COUNT; ++depth) {
            add("dirty", Teeth_Skin_Dirty::GetDirtyStr(body, depth));
        }
    }
    return out;
}
