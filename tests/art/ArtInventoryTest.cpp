// Checks the tooth's art against assets/art/inventory.json, the list of every
// texture name the game code and the tooth's clips show: every name must be in
// its baked atlas, the pictures that must show nothing must be transparent, and
// pictures laid over one another on the same bone position must line up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;
using engine::AtlasTexture;
using engine::TextureAtlas;

using Inventory = std::map<std::string, std::vector<std::string>>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const Inventory& GetInventory() {
    static const Inventory inventory = [] {
        Inventory result;
        const std::string text = ReadFile(fs::path(GRINWICK_ART_SOURCE_DIR) / "inventory.json");
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_object()) {
            for (const auto& [atlas, names] : json.items()) {
                result[atlas] = names.get<std::vector<std::string>>();
            }
        }
        return result;
    }();
    return inventory;
}

std::vector<std::string> AtlasNames() {
    std::vector<std::string> names;
    for (const auto& [atlas, textures] : GetInventory()) {
        names.push_back(atlas);
    }
    return names;
}

fs::path AssetDir() {
    const char* dir = std::getenv("GRINWICK_ASSET_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

bool HasArtFolder(const std::string& atlas) {
    return fs::exists(fs::path(GRINWICK_ART_SOURCE_DIR) / atlas / "atlas.json");
}

std::shared_ptr<const TextureAtlas> LoadBaked(const std::string& atlas, std::string& error) {
    const fs::path file = AssetDir() / "Atlases" / (atlas + ".json");
    if (!fs::exists(file)) {
        error = file.string() + " is not baked";
        return nullptr;
    }
    return TextureAtlas::Parse(ReadFile(file), error);
}

// Skips (by name) an atlas whose art is not drawn yet; fails when drawn art is not baked.
#define LOAD_ATLAS_OR_SKIP(var, atlas)                                           \
    if (!HasArtFolder(atlas)) {                                                  \
        GTEST_SKIP() << "atlas \"" << (atlas) << "\" has no art folder yet";     \
    }                                                                            \
    std::string var##Error;                                                      \
    const auto var = LoadBaked(atlas, var##Error);                               \
    ASSERT_NE(var, nullptr) << var##Error

TEST(ArtInventoryTest, InventoryIsReadableAndHasNoRepeatedNames) {
    ASSERT_FALSE(GetInventory().empty()) << "assets/art/inventory.json is missing or malformed";
    for (const auto& [atlas, names] : GetInventory()) {
        const std::set<std::string> unique(names.begin(), names.end());
        EXPECT_EQ(unique.size(), names.size()) << atlas;
    }
}

// The names the game code builds by rule, spelled out once here independently
// of the script that writes the inventory, so a name dropped from either shows.
TEST(ArtInventoryTest, InventoryHoldsTheNamesTheGameBuilds) {
    const Inventory& inventory = GetInventory();
    std::map<std::string, std::vector<std::string>> expected;
    const char* bodies[] = {"molar", "incisor", "fang"};
    for (int n = 1; n <= 7; ++n) {
        expected["Teeth"].push_back("pupil_" + std::to_string(n));
        expected["hairstyle"].push_back("man_hair_" + std::to_string(n));
        expected["hairstyle"].push_back("woman_hair_" + std::to_string(n));
        expected["hairstyle"].push_back("man_beard_" + std::to_string(n));
    }
    for (const char* name : {"_EmptyTexture", "molar", "incisor", "fang", "white_eye_big", "white_eye_small",
                             "eye_close", "white_eye_big_female", "white_eye_small_female", "eye_close_female",
                             "eye_happy", "cheek", "cheek_red", "sad_2", "sad_3", "eat_2", "eat_3"}) {
        expected["Teeth"].push_back(name);
    }
    const struct {
        const char* word;
        int count;
    } beachCounts[] = {{"1", 4}, {"2", 6}, {"3", 8}};
    for (const char* body : bodies) {
        for (int level = 0; level <= 5; ++level) {
            expected["dirty"].push_back(std::string(body) + "_dirty_" + std::to_string(level));
        }
        for (const auto& [word, count] : beachCounts) {
            for (int id = 1; id <= count; ++id) {
                expected["beach_parts"].push_back(std::string(body) + "_" + word + "_" + std::to_string(id));
            }
        }
        for (const char* suffix : {"_naked", "_arm_1", "_arm_2"}) {
            expected["beach_skin"].push_back(body + std::string(suffix));
        }
    }
    expected["beach_skin"].push_back("cheek_naked");
    const std::map<std::string, std::vector<std::string>> families = {
        {"fruits", {"apple", "lemon", "orange", "pear"}},
        {"vegetables", {"broccoli", "cucumber", "pumpkin", "tomato"}},
        {"flowers", {"bellflower", "chrysanthemum", "rose", "sunflower"}}};
    for (const auto& [atlas, items] : families) {
        for (const auto& item : items) {
            expected[atlas].push_back(item);
            expected[atlas].push_back(item + "_pattern");
        }
    }
    // Accessory variants: type, then the number of ids for famale and for male.
    const struct {
        const char* type;
        int famale;
        int male;
    } accessories[] = {{"barrette", 13, 0}, {"bead", 3, 5},  {"crown", 4, 0},   {"diadem", 2, 0},
                       {"glasses", 3, 4},   {"hat", 3, 6},   {"mickey", 4, 0},  {"rim", 5, 0},
                       {"scarf", 3, 8},     {"bow", 0, 10},  {"buttons", 0, 5}, {"sigarette", 0, 2}};
    for (const auto& a : accessories) {
        for (int id = 1; id <= a.famale; ++id) {
            expected["accessory"].push_back(std::string("famale_") + a.type + "_" + std::to_string(id));
        }
        for (int id = 1; id <= a.male; ++id) {
            expected["accessory"].push_back(std::string("male_") + a.type + "_" + std::to_string(id));
        }
    }
    expected["animals"] = {"deer_horn",   "deer_ear",     "deer_nose",  "deer_hand",    "deer_leg",    "deer",
                           "panda_ear",   "panda_eye",    "panda_nose", "panda_hand",   "panda_leg",   "panda",
                           "pig_ear",     "pig_nose",     "pig_hand",   "pig_leg",      "pig_tail",    "pig",
                           "rabbit_ear",  "rabbit_nose",  "rabbit_hand", "rabbit_carrot", "rabbit_leg", "rabbit"};
    for (const char* suit : {"cowboy", "gnome", "injun", "king", "mage", "mexican", "pirat", "sailor"}) {
        for (const char* suffix : {"_top", "_bottom", "_item_1"}) {
            expected["suits"].push_back(suit + std::string(suffix));
        }
    }
    for (const char* name : {"gnome_item_2", "gnome_item_3", "pirat_item_2", "pirat_item_3", "pirat_item_4",
                             "king_item_2", "mage_item_2", "mexican_item_2", "sailor_item_2", "cowboy_item_2",
                             "injun_item_2", "cowboy", "gnome", "injun", "king", "mage", "mexican", "sailor"}) {
        expected["suits"].push_back(name);
    }

    for (const auto& [atlas, names] : expected) {
        ASSERT_TRUE(inventory.contains(atlas)) << atlas;
        const std::set<std::string> listed(inventory.at(atlas).begin(), inventory.at(atlas).end());
        for (const auto& name : names) {
            EXPECT_TRUE(listed.contains(name)) << atlas << " lacks \"" << name << "\"";
        }
    }
    EXPECT_EQ(inventory.at("accessory").size(), expected["accessory"].size());
    EXPECT_EQ(inventory.at("suits").size(), expected["suits"].size());
    EXPECT_EQ(inventory.at("animals").size(), expected["animals"].size());
}

class BakedAtlasTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BakedAtlasTest, HoldsEveryInventoryTexture) {
    const std::string& atlasName = GetParam();
    LOAD_ATLAS_OR_SKIP(atlas, atlasName);
    for (const auto& name : GetInventory().at(atlasName)) {
        const std::string id = atlas->GetTextureId(name);
        EXPECT_NE(id, "") << atlasName << " lacks \"" << name << "\"";
        if (!id.empty()) {
            EXPECT_GE(atlas->GetTextureIndex(id), 0) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Atlases, BakedAtlasTest, ::testing::ValuesIn(AtlasNames()),
                         [](const auto& info) { return info.param; });

// Pictures that a bone shows where nothing may appear: the rest picture of the
// costume bones, clean teeth, and the bare names of animals and suits (bones of
// parts a costume does not have show the bare name at the origin).
TEST(ArtInventoryTest, PicturesThatMustShowNothingAreFullyTransparent) {
    const std::map<std::string, std::vector<std::string>> transparent = {
        {"Teeth", {"_EmptyTexture"}},
        {"dirty", {"molar_dirty_0", "incisor_dirty_0", "fang_dirty_0"}},
        {"animals", {"deer", "panda", "pig", "rabbit"}},
        {"suits", {"cowboy", "gnome", "injun", "king", "mage", "mexican", "sailor"}}};
    for (const auto& [atlasName, names] : transparent) {
        if (!HasArtFolder(atlasName)) {
            continue;
        }
        std::string error;
        const auto atlas = LoadBaked(atlasName, error);
        ASSERT_NE(atlas, nullptr) << error;
        const std::string bytes = ReadFile(AssetDir() / (atlas->ImagePath() + ".png"));
        const auto image = engine::Texture::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), atlasName);
        ASSERT_NE(image, nullptr) << atlasName;
        for (const auto& name : names) {
            const AtlasTexture* texture = atlas->Find(name);
            ASSERT_NE(texture, nullptr) << atlasName << "/" << name;
            int opaque = 0;
            for (int y = texture->y; y < texture->y + texture->height; ++y) {
                for (int x = texture->x; x < texture->x + texture->width; ++x) {
                    opaque += image->Pixels()[(static_cast<std::size_t>(y) * image->Width() + x) * 4 + 3] != 0;
                }
            }
            EXPECT_EQ(opaque, 0) << atlasName << "/" << name << " shows something";
        }
    }
}

// A scene's background fills every view from 4:3 to 20:9 (1707 x 768 at the widest) around
// its centre: it must be 1800 x 800 units, centred on its pivot, and opaque everywhere, or
// the camera's clear colour would show through at an edge or a hole.
TEST(ArtInventoryTest, BackgroundsCoverTheWidestViewWithoutHoles) {
    int checked = 0;
    for (const auto& [atlasName, names] : GetInventory()) {
        if (!atlasName.starts_with("bg_") || !HasArtFolder(atlasName)) {
            continue;
        }
        std::string error;
        const auto atlas = LoadBaked(atlasName, error);
        ASSERT_NE(atlas, nullptr) << error;
        const AtlasTexture* texture = atlas->Find(atlasName);
        ASSERT_NE(texture, nullptr) << atlasName << " lacks its picture \"" << atlasName << "\"";
        EXPECT_NEAR(texture->size.x, 1800.0f, 0.5f) << atlasName;
        EXPECT_NEAR(texture->size.y, 800.0f, 0.5f) << atlasName;
        EXPECT_NEAR(texture->pivotOffset.x, 0.0f, 1e-3f) << atlasName;
        EXPECT_NEAR(texture->pivotOffset.y, 0.0f, 1e-3f) << atlasName;
        const std::string bytes = ReadFile(AssetDir() / (atlas->ImagePath() + ".png"));
        const auto image = engine::Texture::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), atlasName);
        ASSERT_NE(image, nullptr) << atlasName;
        int seeThrough = 0;
        for (int y = texture->y; y < texture->y + texture->height; ++y) {
            for (int x = texture->x; x < texture->x + texture->width; ++x) {
                seeThrough += image->Pixels()[(static_cast<std::size_t>(y) * image->Width() + x) * 4 + 3] < 255;
            }
        }
        EXPECT_EQ(seeThrough, 0) << atlasName << " has pixels the clear colour would show through";
        ++checked;
    }
    if (checked == 0) {
        GTEST_SKIP() << "no background is drawn yet";
    }
}

// The hint's hand is placed at the point it shows: its pivot is the fingertip, at the top of
// the picture and left of its middle (the hand points up and a little to the left).
TEST(ArtInventoryTest, TheHandPointsFromItsPivot) {
    LOAD_ATLAS_OR_SKIP(games, "games");
    const AtlasTexture* hand = games->Find("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_GT(hand->pivotOffset.y, 0.4f) << "the fingertip is at the top";
    EXPECT_LT(hand->pivotOffset.x, 0.0f) << "the finger is left of the middle";
    EXPECT_GT(hand->size.y, 120.0f);
    EXPECT_LT(hand->size.y, 170.0f);
}

// Dirt lies over the body on bones at the body's place, and the bare beach body
// replaces the body on the same bone: each must have its body's size and pivot,
// or it would slide off the outline.
TEST(ArtInventoryTest, OverlaysOfABodyShareItsSizeAndPivot) {
    LOAD_ATLAS_OR_SKIP(teeth, "Teeth");
    struct Overlay {
        std::string atlas;
        std::string format;  // "{}" stands for the body name
    };
    const std::vector<Overlay> overlays = {{"dirty", "{}_dirty_1"}, {"dirty", "{}_dirty_3"}, {"dirty", "{}_dirty_5"},
                                           {"beach_skin", "{}_naked"}};
    for (const auto& overlay : overlays) {
        if (!HasArtFolder(overlay.atlas)) {
            continue;
        }
        std::string error;
        const auto atlas = LoadBaked(overlay.atlas, error);
        ASSERT_NE(atlas, nullptr) << error;
        for (const std::string body : {"molar", "incisor", "fang"}) {
            std::string name = overlay.format;
            name.replace(name.find("{}"), 2, body);
            const AtlasTexture* base = teeth->Find(body);
            const AtlasTexture* over = atlas->Find(name);
            ASSERT_NE(base, nullptr) << body;
            ASSERT_NE(over, nullptr) << name;
            EXPECT_NEAR(over->size.x, base->size.x, 0.5f) << name;
            EXPECT_NEAR(over->size.y, base->size.y, 0.5f) << name;
            EXPECT_NEAR(over->pivotOffset.x, base->pivotOffset.x, 1e-3f) << name;
            EXPECT_NEAR(over->pivotOffset.y, base->pivotOffset.y, 1e-3f) << name;
        }
    }
}

}  // namespace
