// The look sheet dresses the game's own teeth in every look there is; so walking through its
// pages checks the whole wardrobe on the baked rig and atlases: each look lands on its tooth,
// shows its pieces on the tooth and not off somewhere else, and nothing is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "dev/DevScenes.h"
#include "dev/LookSheetDirector.h"
#include "dev/LookSheetScene.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Hairstyle.h"

namespace {

using Skin = Teeth_Skin;
using SEX = Skin::SEX_TYPE;
using BODY = Skin::TEETH_TYPE;

// Both LookOf and EveryLook start their keys with this prefix, so the two sets can be compared
// only while both go through here. A body whose enum value is 1 gives "1F " for a female tooth and
// "1M " for any other sex value; the trailing space is part of the key.
std::string Who(BODY body, SEX sex) {
    return std::to_string(static_cast<int>(body)) + (sex == SEX::famale ? "F " : "M ");
}

// What a fresh tooth wears once dressed, read back from its look: only one family differs from a
// new tooth's, so that one names the look.
std::string LookOf(const Skin& s) {
    const std::string who = Who(s.CurrentTeeth(), s.CurrentSex());
    // Prints an enum or a plain int as its number, which is what lets these keys match the loop
    // counters that EveryLook prints.
    auto n = [](auto v) { return std::to_string(static_cast<int>(v)); };
    // The first family found set gives the name and ends the search, so if a tooth wore two, the
    // later one would go unnamed and turn up as missing.
    if (s.CurrentFruits() != Skin::FRUITS_TYPE::none) return who + "fruit " + n(s.CurrentFruits());
    if (s.CurrentVegetable() != Skin::VEGETABLES_TYPE::none) return who + "vegetable " + n(s.CurrentVegetable());
    if (s.CurrentFlowers() != Skin::FLOWERS_TYPE::none) return who + "flower " + n(s.CurrentFlowers());
    if (s.CurrentAnimal() != Skin::ANIMALS_TYPE::none) return who + "animal " + n(s.CurrentAnimal());
    if (s.CurrentSuit() != Skin::SUITS_TYPE::none) return who + "suit " + n(s.CurrentSuit());
    // A hairstyle has a kind and a number held apart: the kind picks which of the two getters
    // holds the number to print.
    if (s.CurrentHairstyle() == Skin::HAIRSTYLE_TYPE::hair) return who + "hair " + n(s.CurrentHairstyleHair());
    if (s.CurrentHairstyle() == Skin::HAIRSTYLE_TYPE::beard) return who + "beard " + n(s.CurrentHairstyleBeard());
    // Both type and id go into the key because ids start again at 1 for each type: type 2 with id
    // 3 reads "accessory 2.3".
    if (s.CurrentAccessory() != Skin::ACCESSORY_TYPE::none) {
        return who + "accessory " + n(s.CurrentAccessory()) + "." + n(s.CurrentAccessoryId());
    }
    // The naked state decides here, not the piece count, because a count of 0 is a look of its own
    // and has to come out as "beach 0".
    if (s.CurrentBeachNaked() != Skin::NAKED_TYPE::none) return who + "beach " + n(s.CurrentBeachPart());
    if (s.CurrentDirtyDepth() != 0) return who + "dirt " + n(s.CurrentDirtyDepth());
    if (s.CurrentEmotion() != Skin::EMOTION_TYPE::normal) return who + "face " + n(s.CurrentEmotion());
    return who + "plain";
}

// Every look the catalogue offers, on every body and sex that can wear it.
std::set<std::string> EveryLook() {
    std::set<std::string> looks;
    for (BODY body : {BODY::molar, BODY::incisor, BODY::fang}) {
        for (SEX sex : {SEX::male, SEX::famale}) {
            const std::string who = Who(body, sex);
            // The counts in these loops are written by hand. A fifth fruit shown by the sheet
            // would be reported as extra until the limit here is raised too.
            for (int i = 1; i <= 4; ++i) {
                for (const char* family : {"fruit ", "vegetable ", "flower ", "animal "}) {
                    looks.insert(who + family + std::to_string(i));
                }
            }
            for (int i = 1; i <= 8; ++i) looks.insert(who + "suit " + std::to_string(i));
            // Hair is for both sexes and beards for males only, so a male body gets 14 keys from
            // this loop and a female one 7.
            for (int i = 1; i <= 7; ++i) {
                looks.insert(who + "hair " + std::to_string(i));
                if (sex == SEX::male) looks.insert(who + "beard " + std::to_string(i));
            }
            // Accessories are asked from the wardrobe code per sex. The count is an exclusive
            // limit and id 0 is skipped, so a count of 4 gives ids 1, 2 and 3.
            for (Skin::ACCESSORY_TYPE type : Teeth_Skin_Accessory::GetAsseptAccessory(sex)) {
                for (int id = 1; id < Teeth_Skin_Accessory::GetAccessoryCount(type, sex); ++id) {
                    looks.insert(who + "accessory " + std::to_string(static_cast<int>(type)) + "." + std::to_string(id));
                }
            }
            // These must be the numeric values of the beach part enum, because LookOf prints that
            // value cast to int.
            for (int pieces : {0, 4, 6, 8}) looks.insert(who + "beach " + std::to_string(pieces));
            for (int level = 1; level <= 5; ++level) looks.insert(who + "dirt " + std::to_string(level));
            // COUNT is the exclusive end, so an emotion added before it is expected here without
            // any change to this loop, and the test fails until the sheet shows it.
            for (int e = 1; e < static_cast<int>(Skin::EMOTION_TYPE::COUNT); ++e) looks.insert(who + "face " + std::to_string(e));
            looks.insert(who + "plain");
        }
    }
    return looks;
}

// Compares x and y only, so pieces at different depths still overlap. Edges that just touch count:
// a box ending at x = 10 meets one starting at x = 10.
bool Overlaps(const engine::Bounds& a, const engine::Bounds& b) {
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y && b.Min().y <= a.Max().y;
}

// Each page is checked tooth by tooth while it is up, and the names of the looks are gathered on
// the way; only after the last page are they compared with the full list, in both directions.
TEST(LookSheetTest, EveryLookSitsOnEveryBodyThatCanWearItWithNothingMissing) {
    enginetest::Bench bench;
    dev::RegisterDevScenes(bench.Eng().Scenes());
    bench.Load(dev::LookSheetScene::kSceneName);
    dev::LookSheetDirector* sheet = dev::LookSheetDirector::Instance();
    ASSERT_NE(sheet, nullptr);

    std::set<std::string> shown;
    for (int page = 0; page < sheet->PageCount(); ++page) {
        sheet->ShowPage(page);
        // A page may need several frames before it is ready. The limit of 600 keeps a page that
        // never gets there from hanging the run, and the assertion below then names its file.
        for (int frames = 0; !sheet->Ready() && frames < 600; ++frames) bench.Frames(1);
        ASSERT_TRUE(sheet->Ready()) << sheet->Page().file;

        for (const dev::LookSheetDirector::Shown& cell : sheet->ShownTeeth()) {
            Teeth_General* tooth = cell.tooth.Get();
            ASSERT_NE(tooth, nullptr);
            const Skin& skin = *tooth->script_Teeth_Skin;
            const std::string look = LookOf(skin);
            // Being a set, this counts a look once even if several cells show it.
            shown.insert(look);
            const engine::BoneAnimation& anim = *skin.selfAnim;
            const std::string where = sheet->Page().file + ", " + look;

            // The screen's atlas images are on, never a stand-in square.
            for (const auto& material : anim.Materials()) {
                ASSERT_TRUE(material && material->mainTexture) << where;
                EXPECT_GT(material->mainTexture->Width(), engine::Texture::kPlaceholderSide) << where << ": " << material->name;
            }
            // The body's box is the yardstick for the pieces below, so a tooth without one ends
            // the test instead of being skipped.
            const auto body = anim.BoneWorldBounds(anim.FindBone("Body"));
            ASSERT_TRUE(body.has_value()) << where;
            // The cell itself lists the bones its look must draw; one without bounds has no
            // picture, which a check of the visible pieces alone would miss.
            for (const std::string& bone : cell.cell->drawnBones) {
                EXPECT_TRUE(anim.BoneWorldBounds(anim.FindBone(bone)).has_value()) << where << ": " << bone << " shows nothing";
            }
            // Hats, ears and arms reach past the body, but no piece may be off on its own: every
            // picture touches the body's box grown by half its size.
            const engine::Bounds near{body->center, {body->extents.x * 2.0f, body->extents.y * 2.0f, 1.0f}};
            for (int b = 0; b < anim.BoneCount(); ++b) {
                const auto box = anim.BoneWorldBounds(b);
                // Bones that draw nothing have no box and are passed over; they are an error only
                // when the cell lists them.
                if (box) {
                    EXPECT_TRUE(Overlaps(*box, near)) << where << ": " << anim.GetBone(b)->Name() << " is off the tooth";
                }
            }
        }
    }

    const std::set<std::string> every = EveryLook();
    // Differences are collected into one text each, so a single run lists them all rather than
    // stopping at the first.
    std::string missing, extra;
    for (const std::string& look : every) {
        if (!shown.count(look)) missing += "\n  " + look;
    }
    for (const std::string& look : shown) {
        if (!every.count(look)) extra += "\n  " + look;
    }
    EXPECT_TRUE(missing.empty()) << "looks the sheet leaves out:" << missing;
    EXPECT_TRUE(extra.empty()) << "looks the sheet shows that the catalogue does not offer:" << extra;

    std::string errors;
    // Errors that were only logged while the scene and its pages loaded fail the test too, even if
    // each tooth passed its own checks.
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        if (line.level == engine::Log::Level::Error) errors += "\n  " + line.text;
    }
    EXPECT_TRUE(errors.empty()) << errors;
}

TEST(LookSheetTest, WritesAPicturePerPageAndRefusesWithoutTheScene) {
    // A quarter of the page size each way means a sixteenth of the pixels to capture.
    enginetest::Bench bench(dev::LookSheetScene::kPageWidth / 4, dev::LookSheetScene::kPageHeight / 4);
    const auto capture = [&](std::vector<std::uint8_t>& rgb, int& w, int& h) { return bench.Capture(rgb, w, h); };
    const auto frame = [&] {
        bench.Frames(1);
        return true;
    };
    const std::string folder = bench.DataDir() + "/sheet";
    // Has to run before the scene is loaded below, or there would be no refusal to see.
    EXPECT_FALSE(dev::LookSheetScene::WritePages(folder, capture, frame));  // nothing shown yet

    dev::RegisterDevScenes(bench.Eng().Scenes());
    bench.Load(dev::LookSheetScene::kSceneName);
    ASSERT_TRUE(dev::LookSheetScene::WritePages(folder, capture, frame));
    for (const dev::LookPage& page : dev::LookSheetPages::All()) {
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + page.file + ".png")) << page.file;
    }
}

TEST(LookSheetTest, ATapOrTheArrowKeysTurnThePages) {
    enginetest::Bench bench;
    dev::RegisterDevScenes(bench.Eng().Scenes());
    bench.Load(dev::LookSheetScene::kSceneName);
    dev::LookSheetDirector* sheet = dev::LookSheetDirector::Instance();
    ASSERT_NE(sheet, nullptr);
    bench.Click({640, 360});
    EXPECT_EQ(sheet->PageIndex(), 1);
    // The key goes down in one frame and up in the next, so the press is seen as a single one and
    // is not left held.
    bench.App().QueueInput([] { engine::Input::FeedKey(engine::Key::Left, true); });
    bench.Frames(1);
    bench.App().QueueInput([] { engine::Input::FeedKey(engine::Key::Left, false); });
    bench.Frames(1);
    EXPECT_EQ(sheet->PageIndex(), 0);
    sheet->ShowPage(-1);  // turning back from the first page goes round to the last
    EXPECT_EQ(sheet->PageIndex(), sheet->PageCount() - 1);
}

}  // namespace
