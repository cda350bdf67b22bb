/*
 * Checks the game of finding the one tooth whose family differs from the rest, at two depths. The
 * first cases build the game object alone and drive it by direct calls, so dozens of rounds run
 * quickly and their random draws can be compared. The later ones run the whole scene and tap it
 * with the mouse: wait for Ready, find a tooth by its look, click its screen position, then read
 * the game's counters. These never ask the game which tooth is the extra one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/ExtraItem/FindExtra_General.h"
#include "games/FrameFixture.h"
#include "games/GameFixture.h"
#include "support/Bench.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

class ExtraFamilyTest : public gamestest::FrameTest {};

TEST_F(ExtraFamilyTest, NeitherFamilyRepeatsEitherOfTheTwoRoundsBeforeIt) {
    auto* g = MakeGame<FindExtra_General>(false);
    std::vector<SKIN_TYPE> right, extra;
    for (int round = 0; round < 40; ++round) {
        g->ChooseSkinTypes();
        right.push_back(g->rightSkinType);
        extra.push_back(g->extraSkinType);
        EXPECT_NE(g->rightSkinType, g->extraSkinType);
        EXPECT_GE(static_cast<int>(g->rightSkinType), 1);
        EXPECT_LE(static_cast<int>(g->rightSkinType), 4);
        // Two remembered families out of four leave at least two to draw from; remembering four
        // could leave none.
        EXPECT_LE(g->list_prevRightSkinType.size(), 2u);
        EXPECT_EQ(g->list_prevRightSkinType.front(), g->rightSkinType) << "newest first";
    }
    // Starts at 2 so that both earlier rounds exist for each comparison.
    for (std::size_t i = 2; i < right.size(); ++i) {
        EXPECT_NE(right[i], right[i - 1]);
        EXPECT_NE(right[i], right[i - 2]);
        EXPECT_NE(extra[i], extra[i - 1]);
        EXPECT_NE(extra[i], extra[i - 2]);
    }
}

TEST_F(ExtraFamilyTest, TheTeethThatBelongAllDifferAndTheExtraOneStandsWhereItWasDrawn) {
    auto* g = MakeGame<FindExtra_General>(false);
    std::map<int, int> places;
    for (int round = 0; round < 30; ++round) {
        // Difficulty runs 0, 1, 2 and repeats, giving 3, 4 and 5 teeth, ten rounds of each.
        g->levelDifficult = round % 3;
        g->StartGame();
        const std::vector<Teeth_General*> teeth = g->List_Teeths();
        ASSERT_EQ(static_cast<int>(teeth.size()), 3 + round % 3);
        ++places[g->existTeethNum];
        for (std::size_t i = 0; i < teeth.size(); ++i) {
            const SkinTypeStruct look(teeth[i]);
            EXPECT_EQ(look.SkinType(), static_cast<int>(i) == g->existTeethNum ? g->extraSkinType : g->rightSkinType);
            // Teeth of the same family must still differ in some other part of their look. With j
            // below i, each pair is compared once and no tooth meets itself.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(look.IsTheSame(SkinTypeStruct(teeth[j])));
        }
        StepFrames(1);
    }
    EXPECT_GT(places[0], 0) << "the first place is possible";
    // A fifth place exists only at difficulty 2, so just ten of the thirty rounds can land here.
    EXPECT_GT(places[4], 0);
}

// The whole program on the "ExtraItem" scene, tapped with the mouse.
class ExtraItemTest : public gamestest::GameTest<FindExtra_General> {
protected:
    ExtraItemTest() = default;

    // The teeth have arrived and may be tapped: each stands still where a child sees it. (A round's
    // teeth are made at their starting place a frame before they set off, still and out of sight.)
    bool Ready() {
        // Polled from the start of a case, so a scene without its game yet means "not ready", not
        // a failure.
        FindExtra_General* g = enginetest::InScene<FindExtra_General>();
        if (!g || g->List_Teeths().empty()) return false;
        for (const Teeth_General* t : g->List_Teeths()) {
            if (t->script_Teeth_Action->CurrentAction() != Teeth_Action::ACTION_TYPE::none) return false;
            const Vec2 at = At(t);
            if (at.x < 0 || at.y < 0 || at.x > 1280 || at.y > 720) return false;
        }
        // Standing in view is not enough: the touch controller must also have objects to watch.
        return !g->script_TouchableObjectController->List_objects().empty();
    }
    // The one tooth whose family no other tooth shares, found by looking, as a child would.
    Teeth_General* Odd() const {
        std::map<SKIN_TYPE, int> families;
        // Counts first, then looks for a count of one: families 2, 2, 3 give two and one, so the
        // third tooth is returned. Once that tooth has left the list, no family stands alone and
        // the result is null.
        for (const Teeth_General* t : Game()->List_Teeths()) ++families[SkinTypeStruct(t).SkinType()];
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (families[SkinTypeStruct(t).SkinType()] == 1) return t;
        }
        return nullptr;
    }
    Teeth_General* Belonging() const {
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (t != Odd()) return t;
        }
        return nullptr;
    }
    Vec2 At(const Teeth_General* t) const { return bench.ToScreen(t->script_Teeth_Skin->selfAnim->WorldBounds().center); }

};

TEST_F(ExtraItemTest, TappingTheExtraToothTwiceQuicklyCountsOnce) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 15.0f));
    ASSERT_EQ(Game()->List_Teeths().size(), 3u);
    Teeth_General* wrong = Belonging();
    bench.Click(At(wrong));
    EXPECT_EQ(wrong->script_Teeth_Skin->CurrentEmotion(), EMOTION::sad);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    bench.Frames(30);
    EXPECT_EQ(Game()->levelCompleteCount, 0) << "a wrong tap never ends the round";

    Teeth_General* odd = Odd();
    // The reference turns false when the object is destroyed, which lets the wait below notice the
    // end of the fade.
    Ref<GameObject> found = odd->Owner();
    // Kept from before the first click, so the second lands on the very same point.
    const Vec2 at = At(odd);
    bench.Click(at);
    bench.Click(at);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    // The earlier wrong tap stays in the total, while the consecutive count must be zero after the
    // find.
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 0);
    EXPECT_EQ(odd->script_Teeth_Skin->CurrentEmotion(), EMOTION::happy);
    EXPECT_EQ(Game()->List_Teeths().size(), 2u) << "the found tooth left the round";
    for (const Teeth_General* t : Game()->List_Teeths()) bench.Click(At(t));
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1) << "no tooth is watched after the find";
    ASSERT_TRUE(bench.FramesUntil([&] { return !found; }, 4.0f)) << "it fades away";
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->levelCompleteCount == 1; }, 10.0f));
    EXPECT_EQ(Game()->levelDifficult, 1);
}

TEST_F(ExtraItemTest, AChildFindsTheExtraToothInFourRoundsOfThreeToFiveTeeth) {
    // Cleared first, so the level read at the end must have been set during this run.
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    const std::size_t expected[] = {3, 4, 5, 5};
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 15.0f)) << "round " << round + 1;
        EXPECT_EQ(Game()->List_Teeths().size(), expected[round]);
        ASSERT_TRUE(Odd());
        bench.Click(At(Odd()));
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == round + 1; }, 15.0f));
    }
    EXPECT_TRUE(Game()->IsGameComplete());
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Image);
}

}  // namespace
