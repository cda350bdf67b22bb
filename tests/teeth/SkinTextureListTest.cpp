// The list of every picture the catalogue can ask for: its contents, that dressing every look
// finds its picture in atlases holding just that list, and how it compares with the art's
// inventory.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "teeth/SkinFixture.h"
#include "teeth/TeethSkinTextureList.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_BeachSkin.h"
#include "teeth/Teeth_Skin_Dirty.h"
#include "teeth/Teeth_Skin_Emotion.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Sex.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Teeth.h"
#include "teeth/Teeth_Skin_Vegetables.h"

namespace {

using SEX = Teeth_Skin_Sex::SEX_TYPE;
using TEETH = Teeth_Skin_Teeth::TEETH_TYPE;
using INFO = SKIN_INFORMATION_TYPE;

// Groups the flat list by atlas. The sets swallow repeated names, so duplicates can only be seen
// in the flat list itself. The map is rebuilt on each call.
std::map<std::string, std::set<std::string>> ByAtlas() {
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [atlas, texture] : TeethSkinTextureList::GetAllTextures()) out[atlas].insert(texture);
    return out;
}

// Pins the list from three sides: no pair occurs twice, each atlas has a hand-counted size, and
// chosen names are present or absent. The hand counts do not come from the list, so an entry added
// or dropped by accident changes a number here.
TEST(SkinTextureList, EachNameOnceAndTheSizeOfEveryFamily) {
    const auto all = TeethSkinTextureList::GetAllTextures();
    // Uniqueness is per atlas and name together; the same picture name may occur in two different
    // atlases.
    std::set<std::pair<std::string, std::string>> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
    for (const auto& [atlas, texture] : all) {
        EXPECT_FALSE(atlas.empty());
        EXPECT_FALSE(texture.empty()) << atlas;
    }
    // Counted by hand from the catalogue's tables.
    const std::map<std::string, std::size_t> sizes = {
        {"Teeth", 22},    {"fruits", 4},      {"vegetables", 4}, {"flowers", 4},     {"hairstyle", 21},
        {"accessory", 80}, {"animals", 24},   {"suits", 42},     {"beach_skin", 10}, {"beach_parts", 54},
        {"dirty", 18},
    };
    const auto byAtlas = ByAtlas();
    // Equal atlas counts, together with the lookup of each expected atlas below, rule out an
    // unexpected extra atlas.
    EXPECT_EQ(byAtlas.size(), sizes.size());
    for (const auto& [atlas, size] : sizes) {
        const auto it = byAtlas.find(atlas);
        // Stops the test before the end iterator would be dereferenced on the next line.
        ASSERT_NE(it, byAtlas.end()) << atlas;
        EXPECT_EQ(it->second.size(), size) << atlas;
    }
    // Spellings such as "famale" and "pirat" are the names in use and must match letter for
    // letter; correcting them here would break the lookup.
    const std::pair<const char*, const char*> samples[] = {
        {"Teeth", "_EmptyTexture"},         {"Teeth", "white_eye_big_female"}, {"Teeth", "pupil_7"},
        {"accessory", "famale_barrette_13"}, {"accessory", "male_bow_10"},      {"animals", "rabbit_carrot"},
        {"animals", "deer"},                {"suits", "king"},                 {"suits", "pirat_item_4"},
        {"beach_parts", "fang_3_8"},        {"beach_skin", "cheek_naked"},     {"dirty", "incisor_dirty_5"},
        {"hairstyle", "woman_hair_7"},
    };
    for (const auto& [atlas, texture] : samples) EXPECT_TRUE(byAtlas.at(atlas).count(texture)) << atlas << "/" << texture;
    // Names close to real ones that must stay out. "woman_beard_1", for example, fits the
    // hairstyle pattern, but beards are skipped for SEX::famale in the dressing test.
    for (const auto& [atlas, texture] : std::vector<std::pair<std::string, std::string>>{
             {"accessory", "male_crown_1"}, {"accessory", "famale_bow_1"}, {"hairstyle", "woman_beard_1"},
             {"suits", "pirat"}, {"beach_parts", "molar_1_5"}}) {
        EXPECT_FALSE(byAtlas.at(atlas).count(texture)) << atlas << "/" << texture;
    }
}

// Checks that a registry type leads to an atlas name the list knows. ListedAtlasesTest depends on
// this, because its SetUp looks these names up with at(), which throws on an unknown one. The
// types teeth and emotion give an empty name, which no entry of the list uses.
TEST(SkinTextureList, RegistryAtlasNames) {
    for (INFO type : TeethSkinTextureList::RegistryTypes()) {
        EXPECT_TRUE(ByAtlas().count(TeethSkinTextureList::AtlasName(type))) << static_cast<int>(type);
    }
    EXPECT_EQ(TeethSkinTextureList::AtlasName(INFO::beach_parts), "beach_parts");
    EXPECT_EQ(TeethSkinTextureList::AtlasName(INFO::teeth), "");
    EXPECT_EQ(TeethSkinTextureList::AtlasName(INFO::emotion), "");
}

// Atlases holding exactly the listed pictures, on a tooth: every look the catalogue dresses must
// find its picture, so a name the code asks for and the list forgets shows up as a bare bone.
class ListedAtlasesTest : public skintest::SkinTest {
protected:
    // Fills the registry atlases from the list and nothing else, then builds the tooth from them.
    void SetUp() override {
        std::map<INFO, skintest::Atlas> atlases;
        const auto byAtlas = ByAtlas();
        for (INFO type : TeethSkinTextureList::RegistryTypes()) {
            const std::string name = TeethSkinTextureList::AtlasName(type);
            atlases[type] = skintest::MakeAtlas(name, std::vector<std::string>(byAtlas.at(name).begin(), byAtlas.at(name).end()));
        }
        std::vector<std::string> own(byAtlas.at("Teeth").begin(), byAtlas.at("Teeth").end());
        own.push_back("mouth");  // the fixture rig's resting mouth
        // Passed explicitly to replace the default TeethAtlas, whose fixed names could hide a
        // picture that the list forgot.
        MakeTooth(atlases, skintest::MakeAtlas("Teeth", own));
    }
    // The bone shows a picture of `atlas` (and not the rig's empty one).
    void ExpectDressed(const std::string& bone, const std::string& atlas, const std::string& picture) {
        // Comparing the atlas as well as the picture matters because families share bones: a
        // leftover fruit on "Skin1" must not pass for a vegetable.
        EXPECT_EQ(Shown(bone), atlas + "/" + picture) << bone;
    }
};

// Dresses one tooth over and over without undressing it, so each expectation has to follow its own
// setter directly. The expected names come from the catalogue's own getters, so this proves that
// the pictures can be found, not that they are spelled as intended; the samples in the first test
// pin the spelling.
TEST_F(ListedAtlasesTest, EveryLookFindsItsPicture) {
    const TEETH bodies[] = {TEETH::molar, TEETH::incisor, TEETH::fang};
    const SEX sexes[] = {SEX::male, SEX::famale};
    for (TEETH body : bodies) {
        Teeth_Skin_Teeth::SetTeeth(anim, body);
        ExpectDressed("Body", "Teeth", Teeth_Skin_Teeth::GetTeethBodyStr(body));
        // The naked body replaces the picture SetTeeth has just put on "Body", which is why the
        // plain body is checked first. Three bodies with a naked picture and two arms each, plus
        // one shared "cheek_naked", make the 10 pictures of "beach_skin".
        Teeth_Skin_BeachSkin::SetBeachSkin(anim, body, Teeth_Skin_BeachSkin::NAKED_TYPE::naked);
        ExpectDressed("Body", "beach_skin", Teeth_Skin_Teeth::GetTeethBodyStr(body) + "_naked");
        ExpectDressed("CheekL", "beach_skin", "cheek_naked");
        ExpectDressed("Beach_HandL", "beach_skin", Teeth_Skin_Teeth::GetTeethBodyStr(body) + "_arm_1");
        ExpectDressed("Beach_HandR", "beach_skin", Teeth_Skin_Teeth::GetTeethBodyStr(body) + "_arm_2");
        using BEACH = Teeth_Skin_BeachSkin::PART_TYPE;
        for (BEACH count : {BEACH::four, BEACH::six, BEACH::eight}) {
            Teeth_Skin_BeachSkin::SetBeachParts(anim, body, count);
            // The enum's number serves as the count of parts, and ids start at 1 like the
            // "BeachPart_Item" bones.
            for (int id = 1; id <= static_cast<int>(count); ++id) {
                ExpectDressed("BeachPart_Item" + std::to_string(id), "beach_parts",
                              Teeth_Skin_BeachSkin::GetPartStr(body, count, id));
            }
        }
        for (int need = 0; need <= 5; ++need) {
            // The two levels add up to 5 and so are never equal (0 and 5, 1 and 4, 2 and 3), which
            // exposes swapped arguments. The first level belongs to "Dirty_Item2", the second to
            // "Dirty_Item1". Six levels for three bodies make the 18 pictures of "dirty".
            Teeth_Skin_Dirty::SetDirty(need, 5 - need, body, anim);
            // The picture is read from the clip's key rather than from the bone, because the
            // "Dirty" clip is not played here.
            EXPECT_EQ(Keyed("Dirty", "Dirty_Item2"), "dirty/" + Teeth_Skin_Dirty::GetDirtyStr(body, need));
            EXPECT_EQ(Keyed("Dirty", "Dirty_Item1"), "dirty/" + Teeth_Skin_Dirty::GetDirtyStr(body, 5 - need));
        }
    }

    // The sex has to reach both the eye on show and the keys of the blink clips, or the eye would
    // change back once a clip plays. The two lines below check one of each.
    Teeth_Skin_Sex::SetSex(anim, SEX::famale, Teeth_Skin_Emotion::EMOTION_TYPE::normal);
    ExpectDressed("EyeL", "Teeth", "white_eye_small_female");
    EXPECT_EQ(Keyed("EyeClip_Big", "EyeR"), "Teeth/white_eye_big_female");
    // The beach loop left "cheek_naked" on the cheeks; with NAKED_TYPE::none they must return to a
    // picture from "Teeth".
    Teeth_Skin_Emotion::SetEmotion(anim, Teeth_Skin_Emotion::EMOTION_TYPE::shy, Teeth_Skin_BeachSkin::NAKED_TYPE::none);
    ExpectDressed("CheekR", "Teeth", "cheek_red");
    // The random ones: draw until they come up.
    for (int i = 0; i < 200 && Keyed("Sad_2", "Mouth") != "Teeth/sad_3"; ++i) {
        // At most 200 draws, so the loop ends even if the wanted mouth never comes; the
        // expectation after it then fails.
        Teeth_Skin_Emotion::SetEmotion(anim, Teeth_Skin_Emotion::EMOTION_TYPE::sad, Teeth_Skin_BeachSkin::NAKED_TYPE::none);
    }
    EXPECT_EQ(Keyed("Sad_2", "Mouth"), "Teeth/sad_3");
    // The pupil going inactive is the sign that the happy eyes were drawn, since "eye_happy" is
    // shown without a separate pupil.
    for (int i = 0; i < 200 && Bone("PupilL")->Active(); ++i) {
        Teeth_Skin_Emotion::SetCunningEyes(anim, Teeth_Skin_Emotion::EMOTION_TYPE::happy);
    }
    ExpectDressed("EyeL", "Teeth", "eye_happy");

    // The three families share the bone "Skin1", so each setter must replace what the one before
    // it put there. Values 1 to 4 match the four pictures counted for each family.
    for (int i = 1; i <= 4; ++i) {
        Teeth_Skin_Fruits::SetFruits(anim, static_cast<Teeth_Skin_Fruits::FRUITS_TYPE>(i));
        ExpectDressed("Skin1", "fruits", Teeth_Skin_Fruits::GetFruitsStr(static_cast<Teeth_Skin_Fruits::FRUITS_TYPE>(i)));
        Teeth_Skin_Vegetables::SetVegetable(anim, static_cast<Teeth_Skin_Vegetables::VEGETABLES_TYPE>(i));
        ExpectDressed("Skin1", "vegetables",
                      Teeth_Skin_Vegetables::GetVegetableStr(static_cast<Teeth_Skin_Vegetables::VEGETABLES_TYPE>(i)));
        Teeth_Skin_Flowers::SetFlowers(anim, static_cast<Teeth_Skin_Flowers::FLOWERS_TYPE>(i));
        ExpectDressed("Skin1", "flowers", Teeth_Skin_Flowers::GetFlowersStr(static_cast<Teeth_Skin_Flowers::FLOWERS_TYPE>(i)));
    }

    using HAIR = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
    for (SEX sex : sexes) {
        for (HAIR type : {HAIR::hair, HAIR::beard}) {
            for (int style = 1; style <= 7; ++style) {
                // No pictures exist for this pair. The remaining three combinations with 7 styles
                // each give the 21 pictures of "hairstyle".
                if (sex == SEX::famale && type == HAIR::beard) continue;
                Teeth_Skin_Hairstyle::SetHairstyle(anim, style, sex, type);
                ExpectDressed(Teeth_Skin_Hairstyle::GetBoneStr(type), "hairstyle",
                              Teeth_Skin_Hairstyle::GetHairStr(style, sex, type));
            }
        }
        using ACC = Teeth_Skin_Accessory::ACCESSORY_TYPE;
        // Types and ids come from the catalogue itself, so an accessory added there is covered
        // without changing this loop.
        for (ACC type : Teeth_Skin_Accessory::GetAsseptAccessory(sex)) {
            for (int id : Teeth_Skin_Accessory::GetSubItemIdArray(static_cast<int>(type), sex)) {
                Teeth_Skin_Accessory::SetAccessory(anim, sex, type, id);
                ExpectDressed(Teeth_Skin_Accessory::GetAccessoryBoneStr(type), "accessory",
                              Teeth_Skin_Accessory::GetAccessoryStr(type, sex, id));
            }
        }
    }

    using ANIMAL = Teeth_Skin_Animals::ANIMALS_TYPE;
    using PART = Teeth_Skin_Animals::ANIMALS_PART;
    for (int a = 1; a <= 4; ++a) {
        const auto animal = static_cast<ANIMAL>(a);
        Teeth_Skin_Animals::SetAnimals(anim, animal);
        // Fourteen parts match the fourteen "Animals_" bones of the fixture. Four animals give 56
        // checks against 24 pictures, so several parts share a picture.
        for (int p = 0; p < 14; ++p) {
            const auto part = static_cast<PART>(p);
            ExpectDressed(Teeth_Skin_Animals::GetAnimalsBoneStr(part), "animals",
                          Teeth_Skin_Animals::GetAnimalsStr(animal) + Teeth_Skin_Animals::GetAnimalsPartStr(animal, part));
        }
    }
    using SUIT = Teeth_Skin_Suits::SUITS_TYPE;
    using BONE = Teeth_Skin_Suits::SUITS_BONE_PART;
    for (int s = 1; s <= 8; ++s) {
        const auto suit = static_cast<SUIT>(s);
        Teeth_Skin_Suits::SetSuits(anim, suit);
        // Eight suits on six bones give 48 checks against 42 pictures, so some names are used more
        // than once.
        for (int b = 0; b < 6; ++b) {
            ExpectDressed(Teeth_Skin_Suits::GetSuitsBoneStr(static_cast<BONE>(b)), "suits",
                          Teeth_Skin_Suits::GetFullSuitsStr(suit, static_cast<BONE>(b)));
        }
    }
}

// --- Against the art's inventory ---

TEST(SkinTextureInventory, TheInventoryHoldsEveryPictureTheCatalogueAsksFor) {
    const std::string path = GRINWICK_ART_INVENTORY;
    std::ifstream file(path);
    // The inventory is optional: without the file the test is reported as skipped, not failed.
    if (!file) GTEST_SKIP() << "no inventory at " << path;
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const std::exception& e) {
        FAIL() << path << " is not JSON: " << e.what();
    }
    // Checked first because items() also accepts an array and would then hand out indices as atlas
    // names.
    ASSERT_TRUE(doc.is_object()) << path << ": expected {\"<atlas>\": [\"texture\", ...], ...}";
    std::map<std::string, std::set<std::string>> inventory;
    for (const auto& [atlas, names] : doc.items()) {
        ASSERT_TRUE(names.is_array()) << path << ": atlas " << atlas << " is not a list";
        // An entry that is not a string makes get throw, which ends the test; repeated names
        // collapse in the set.
        for (const auto& name : names) inventory[atlas].insert(name.get<std::string>());
    }

    std::ostringstream missing, extra;
    int missingCount = 0;
    for (const auto& [atlas, names] : ByAtlas()) {
        // operator[] creates an empty set for an atlas the inventory lacks, so its pictures are
        // reported one by one as not held.
        const auto& held = inventory[atlas];
        for (const std::string& name : names) {
            if (held.count(name)) continue;
            missing << "  " << atlas << "/" << name << "\n";
            ++missingCount;
        }
        // Looks only inside atlases the catalogue uses; other atlases of the inventory are not
        // listed as extra.
        for (const std::string& name : held) {
            if (!names.count(name)) extra << "  " << atlas << "/" << name << "\n";
        }
    }
    // Pictures the catalogue never asks for (item pictures of the games, brows, ...) are fine;
    // they are listed for whoever keeps the two in step.
    if (!extra.str().empty()) {
        std::cout << "In the inventory but never asked for by the tooth catalogue:\n" << extra.str();
    }
    // Asserted once after the loops, so a single failure names all the absent pictures together.
    EXPECT_EQ(missingCount, 0) << "Asked for by the tooth catalogue but missing from " << path << ":\n" << missing.str();
}

}  // namespace
