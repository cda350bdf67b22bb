#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/GameScenes.h"
#include "app/SkinRegistry.h"
#include "menu/MainMenu_General.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/Random.h"
#include "platform/render/TextureAtlas.h"
#include "support/Bench.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

namespace {

struct Worn {
    std::set<std::string> pictures;  // the names of every picture any clip or the rest pose shows
    std::set<std::string> atlases;
};

// What each level card's tooth wears, by the card's name.
std::map<std::string, Worn> CardLooks() {
    std::map<std::string, Worn> cards;
    for (engine::GameObject* o : SpriteTexturesController::FindObjectsInScene(true)) {
        auto* anim = o->GetComponent<engine::BoneAnimation>();
        if (!anim) continue;
        std::string card;
        for (const engine::GameObject* up = o->Parent(); up && card.empty(); up = up->Parent()) {
            if (up->Name().starts_with("level_")) card = up->Name();
        }
        if (card.empty()) continue;
        Worn& worn = cards[card];
        for (int bone = 0; bone < anim->BoneCount(); ++bone) {
            for (int clip = 0; clip < std::max(1, anim->ClipCount()); ++clip) {
                const engine::TextureRef shown = anim->FirstKeyedTexture(clip, bone);
                if (!shown.Valid()) continue;
                const auto& atlas = anim->Atlases()[static_cast<std::size_t>(shown.atlas)];
                worn.pictures.insert(atlas->Textures()[static_cast<std::size_t>(shown.texture)].name);
                worn.atlases.insert(atlas->Name());
            }
        }
    }
    return cards;
}

std::map<std::string, Worn> MenuCards(const std::string& scene, std::uint64_t seed) {
    enginetest::Bench bench(1280, 720);
    app::RegisterGameScenes(bench.Eng().Scenes());
    // The menu as it was built before its looks were packed: every family from its own atlas.
    bench.Eng().Scenes().Register("MenuFromTheFamilies", [] {
        app::EnsureSkinRegistry();
        MainMenu_General::BuildScene();
    });
    engine::Random::Seed(seed);
    bench.Load(scene);
    bench.Seconds(1.0f);
    return CardLooks();
}

}  // namespace

// The menu's cards dress their teeth from its small packed atlas of looks: each card's tooth wears
// the very pictures, by name, that it wears dressed from the whole families, and none of a
// family's own atlases (a picture the packed atlas lacks would leave the tooth undressed there, or
// bring a whole family's atlas back into the menu). Seeds vary the teeth's sexes.
TEST(MenuLooksTest, EveryCardWearsTheSamePicturesFromTheMenusPackedLooks) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto packed = MenuCards(MainMenu_General::kSceneName, seed);
        const auto families = MenuCards("MenuFromTheFamilies", seed);
        ASSERT_EQ(packed.size(), 10u);
        ASSERT_EQ(families.size(), packed.size());
        for (const auto& [card, worn] : packed) {
            SCOPED_TRACE(card);
            EXPECT_EQ(worn.pictures, families.at(card).pictures);
            EXPECT_EQ(worn.atlases, (std::set<std::string>{AtlasNames::kTeeth, AtlasNames::kMenuLooks}));
        }
    }
    SpriteTexturesController::TexturesContainer().clear();
}
