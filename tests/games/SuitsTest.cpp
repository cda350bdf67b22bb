#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/Suits/Suits_General.h"
#include "games/Suits/Suits_Item.h"
#include "games/ItemsAtShowPlaces.h"
#include "games/GameFixture.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

// The whole program on the "Suits" scene, played with the mouse.
class SuitsTest : public gamestest::GameTest<Suits_General> {
protected:
    // With a seed of its own when `seed` is not negative.
    explicit SuitsTest(int seed = -1) : GameTest({.seed = seed}) {}


    Vec2 Screen(const Vec3& world) const { return bench.ToScreen(world); }
    static Vec3 Centre(const Teeth_General* t) { return t->script_Teeth_Skin->selfAnim->WorldBounds().center; }
    // The index is only good until the next successful drop, which shortens the list.
    Suits_Item* Item(std::size_t i) const { return dynamic_cast<Suits_Item*>(Game()->List_Items()[i]); }
    // Comparing the match with the flag serves both searches: true finds the tooth whose suit the
    // item belongs to, false the first tooth with another suit.
    Teeth_General* Wearer(const Suits_Item* item, bool owner) const {
        for (Teeth_General* t : Game()->List_Teeths()) {
            if ((t->script_Teeth_Skin->CurrentSuit() == item->currentType) == owner) return t;
        }
        return nullptr;
    }
    void DropOn(Suits_Item* item, const Vec3& at) { bench.Drag(Screen(item->Owner()->Position()), Screen(at), 8); }
    // Takes item 0 until none is left, because each one put on drops out of the list. Call it once
    // the pieces are at their show places.
    void DressAll() {
        while (!Game()->List_Items().empty()) DropOn(Item(0), Centre(Wearer(Item(0), true)));
    }
    bool BoneVisible(Teeth_General* t, const std::string& bone) const {
        const BoneAnimation* anim = t->script_Teeth_Skin->selfAnim.Get();
        const Bone* b = anim->GetBone(anim->FindBone(bone));
        // A null bone counts as not visible, so the check after dressing also requires that the
        // bone be there.
        return b && b->Visible();
    }

};

TEST_F(SuitsTest, EveryToothWearsItsOwnCostumeAndHasLostOnePieceThatFitsOnlyIt) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    std::set<int> suits;
    for (Teeth_General* t : Game()->List_Teeths()) suits.insert(static_cast<int>(t->script_Teeth_Skin->CurrentSuit()));
    // A set drops duplicates, so equal sizes mean that no two teeth share a suit.
    EXPECT_EQ(suits.size(), Game()->List_Teeths().size());
    EXPECT_EQ(Game()->List_Items().size(), Game()->List_Teeths().size());
    for (std::size_t i = 0; i < Game()->List_Items().size(); ++i) {
        Suits_Item* item = Item(i);
        // All pieces of a round are of one kind, such as every tooth missing the same part of its
        // costume.
        EXPECT_EQ(item->currentPart, Game()->leftSuitPart);
        Teeth_General* owner = Wearer(item, true);
        ASSERT_TRUE(owner);
        for (const std::string& bone : item->boneStringArr) EXPECT_FALSE(BoneVisible(owner, bone)) << bone << " taken away";
        // It fits the box under its tooth.
        const objectSizeGetter::Rect r = item->script_objectSizeGetter->ObjectRect();
        EXPECT_LE(r.height, Suits_General::kMaxItemHeight + 0.5f);
    }
}

TEST_F(SuitsTest, BesideEveryToothNothingCountsOnAWrongToothItIsSadAndOnItsOwnItIsDressed) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Suits_Item* item = Item(0);
    Teeth_General* owner = Wearer(item, true);
    Teeth_General* other = Wearer(item, false);
    ASSERT_TRUE(other);
    DropOn(item, {0.0f, 330.0f, 0.0f});
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0);
    bench.Seconds(Games_GeneralItem::kGlideBackTime + 0.1f);
    EXPECT_EQ(item->Owner()->Position(), item->ShowPos());
    for (int i = 1; i <= 4; ++i) {
        DropOn(item, Centre(other));
        EXPECT_EQ(Game()->wrongAnswerTotalCount, i);
        EXPECT_EQ(other->script_Teeth_Skin->CurrentEmotion(), i > 3 ? EMOTION::agly : EMOTION::sad);
    }
    const std::size_t left = Game()->List_Items().size();
    const std::vector<std::string> bones = item->boneStringArr;
    DropOn(item, Centre(owner));
    EXPECT_EQ(Game()->List_Items().size(), left - 1);
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 0);
    EXPECT_EQ(owner->script_Teeth_Skin->CurrentEmotion(), EMOTION::happy);
    for (const std::string& bone : bones) EXPECT_TRUE(BoneVisible(owner, bone)) << bone;
}

// A piece grabbed while it still rises into its row is taken: it follows the finger at once.
TEST_F(SuitsTest, APieceGrabbedWhileItRisesFollowsTheFinger) { EXPECT_TRUE(gamestest::ARisingItemFollowsTheFinger(bench)); }

TEST_F(SuitsTest, NoTwoRoundsInARowTakeTheSameKindAndTheGameMovesOn) {
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    std::vector<int> kinds;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 20.0f)) << "round " << round + 1;
        kinds.push_back(static_cast<int>(Game()->leftSuitPart));
        const int done = Game()->levelCompleteCount;
        DressAll();
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == done + 1 || Game()->IsGameComplete(); }, 15.0f));
    }
    for (std::size_t i = 1; i < kinds.size(); ++i) EXPECT_NE(kinds[i], kinds[i - 1]);
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::HillsKing);
}


// A piece of two pictures is taken anywhere over both. The row was laid out by the larger picture, so
// neighbours' touch areas overlapped; one press then carried two pieces and only one was judged. Every
// round of a whole game, for several seeds: no two pieces share a touch.
class SuitsRowTest : public SuitsTest, public ::testing::WithParamInterface<int> {
protected:
    SuitsRowTest() : SuitsTest(GetParam()) {}
};

TEST_P(SuitsRowTest, NeighbouringPiecesNeverShareATouch) {
    for (int round = 0; round < 4 && !Game()->IsGameComplete(); ++round) {
        ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 20.0f)) << "round " << round + 1;
        const std::size_t n = Game()->List_Items().size();
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const objectSizeGetter::Rect a = Item(i)->script_objectSizeGetter->ObjectRect();
                const objectSizeGetter::Rect b = Item(j)->script_objectSizeGetter->ObjectRect();
                const float overlap = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                EXPECT_LE(overlap, 0.01f) << "round " << round + 1 << ": pieces " << j << " and " << i << " overlap by "
                                          << overlap << " units";
            }
        }
        const int done = Game()->levelCompleteCount;
        DressAll();
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == done + 1 || Game()->IsGameComplete(); }, 15.0f));
    }
}

// A piece in the row is the size it has on its tooth: the same scale as its wearer, smaller only when
// it would not fit its box under the teeth, and then just fitting. The sizing once read the template's
// scale as if it were 1 and stretched every piece to fill its box, up to twice its size on the tooth.
TEST_P(SuitsRowTest, EveryPieceLiesAtItsSizeOnTheToothUnlessItWouldNotFitItsBox) {
    for (int round = 0; round < 4 && !Game()->IsGameComplete(); ++round) {
        ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 20.0f)) << "round " << round + 1;
        const Vec2 screen = UsefulFeatures::CameraSize();
        const std::vector<Teeth_General*> teeth = Game()->List_Teeths();
        const float n = static_cast<float>(teeth.size());
        const Vec2 box{screen.x / n - 2.0f * Game()->CUR_OFFSET.x,
                       std::min(screen.y / 2.0f + teeth.front()->Owner()->Position().y - 2.0f * Game()->CUR_OFFSET.y,
                                Suits_General::kMaxItemHeight)};
        for (std::size_t i = 0; i < Game()->List_Items().size(); ++i) {
            Suits_Item* item = Item(i);
            const Teeth_General* wearer = Wearer(item, true);
            ASSERT_TRUE(wearer);
            const float piece = item->Owner()->LocalScale().x;
            const float tooth = wearer->Owner()->LocalScale().x;
            const objectSizeGetter::Rect r = item->script_objectSizeGetter->ObjectRect();
            SCOPED_TRACE("round " + std::to_string(round + 1) + ", piece " + item->Owner()->Name());
            EXPECT_LE(piece, tooth * 1.001f) << "drawn larger than on its tooth";
            EXPECT_LE(r.width, box.x + 0.5f);
            EXPECT_LE(r.height, box.y + 0.5f);
            if (piece < tooth * 0.999f) {
                EXPECT_TRUE(std::fabs(r.width - box.x) < 0.5f || std::fabs(r.height - box.y) < 0.5f)
                    << "shrunk to " << r.width << " x " << r.height << " in a box of " << box.x << " x " << box.y;
            }
        }
        const int done = Game()->levelCompleteCount;
        DressAll();
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == done + 1 || Game()->IsGameComplete(); }, 15.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SuitsRowTest, ::testing::Values(4, 7, 12, 31));

}  // namespace
