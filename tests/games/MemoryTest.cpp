#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/Memory/Memory_Car.h"
#include "games/Memory/Memory_General.h"
#include "games/Memory/Memory_House.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Random.h"
#include "support/Bench.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using enginetest::Bench;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

TEST(MemoryLooks, EveryRoundHasHalfAsManyLooksAsHousesAllDifferentAndFromTheFourFamilies) {
    Random::Seed(11);
    std::set<std::pair<int, int>> drawn;
    std::vector<int> counts{0, 1, 2, 4, 6, 8};
    counts.resize(counts.size() + 30, 10);
    for (int count : counts) {
        const std::vector<Memory_SkinInfo> looks = Memory_General::GetLevelSkin(count);
        ASSERT_EQ(looks.size(), static_cast<std::size_t>(count / 2));
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const Memory_SkinInfo& l = looks[i];
            drawn.insert({static_cast<int>(l.skinType), l.iSubSkin});
            const int top = l.skinType == SKIN_TYPE::SUITS ? 8 : 4;
            EXPECT_TRUE(l.skinType == SKIN_TYPE::SUITS || l.skinType == SKIN_TYPE::VEGETABLES ||
                        l.skinType == SKIN_TYPE::FLOWERS || l.skinType == SKIN_TYPE::ANIMALS);
            EXPECT_GE(l.iSubSkin, 1);
            EXPECT_LE(l.iSubSkin, top);
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(looks[j] == l) << "looks " << j << " and " << i;
        }
    }
    EXPECT_EQ(drawn.size(), 20u) << "every look can be drawn";
}

TEST(MemoryLayout, HousesAboveTheRoadLieBehindItAndThoseBelowInFront) {
    for (std::size_t n : {4u, 6u, 8u, 10u}) {
        const Memory_General::Layout* layout = Memory_General::LayoutFor(n);
        ASSERT_TRUE(layout) << n;
        ASSERT_EQ(layout->places.size(), n);
        for (const Vec3& p : layout->places) {
            if (p.y > Memory_General::kRoadPosition.y) {
                EXPECT_GT(p.z, Memory_General::kRoadPosition.z) << "behind the road";
            } else {
                EXPECT_LT(p.z, Memory_General::kRoadPosition.z) << "in front of the road";
            }
        }
    }
    EXPECT_EQ(Memory_General::LayoutFor(5), nullptr);
}

// The whole program on the "Memory" scene, tapped with the mouse.
class MemoryTest : public ::testing::Test {
protected:
    MemoryTest() : bench(1280, 720) {
        UsefulFeatures::ResetForTests();
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(Memory_General::kSceneName);
    }
    ~MemoryTest() override { UsefulFeatures::ResetForTests(); }

    Memory_General* Game() const { return dynamic_cast<Memory_General*>(Games_General::instance); }
    TouchableObjectController* Dispatcher() const { return Game()->script_TouchableObjectController.Get(); }
    std::vector<Memory_House*> Houses() const { return Game()->List_House(); }
    // Every house has landed and is still; the child may tap.
    bool Settled() const {
        const std::vector<Memory_House*> houses = Houses();
        if (houses.empty()) return false;
        for (const Memory_House* h : houses) {
            if (!h->IsShow() || h->IsAnimationFlipPlay()) return false;
        }
        return !Dispatcher()->IsWait();
    }
    Vec2 At(const Memory_House* h) const { return bench.ToScreen(h->spriteHouse->WorldBounds().center); }
    Memory_House* PartnerOf(const Memory_House* house) const {
        for (Memory_House* h : Houses()) {
            if (h != house && h->SkinInfo() == house->SkinInfo()) return h;
        }
        return nullptr;
    }
    Memory_House* Unlike(const Memory_House* house) const {
        for (Memory_House* h : Houses()) {
            if (!h->IsSuccess() && !h->IsFlip() && !(h->SkinInfo() == house->SkinInfo())) return h;
        }
        return nullptr;
    }
    Memory_House* FirstClosed() const {
        for (Memory_House* h : Houses()) {
            if (!h->IsFlip() && !h->IsSuccess()) return h;
        }
        return nullptr;
    }
    static EMOTION Emotion(const Memory_House* h) { return h->Script_Teeth_General()->script_Teeth_Skin->CurrentEmotion(); }

    // Opens the pair of `first`, waiting for each flip.
    void FindPair(Memory_House* first) {
        Memory_House* second = PartnerOf(first);
        ASSERT_TRUE(second);
        bench.Click(At(first));
        bench.Click(At(second));
        ASSERT_TRUE(bench.FramesUntil([&] { return first->IsSuccess() && second->IsSuccess(); }, 3.0f));
    }

    Bench bench;
};

TEST_F(MemoryTest, TapsAreIgnoredUntilTheRevealHasClosedAndEveryLookLivesInTwoHouses) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Game() && !Houses().empty(); }, 1.0f));
    ASSERT_EQ(Houses().size(), 4u);
    EXPECT_TRUE(Dispatcher()->IsWait());
    std::map<std::string, int> looks;
    for (const Memory_House* h : Houses()) ++looks[h->SkinInfo().Words()];
    ASSERT_EQ(looks.size(), 2u);
    for (const auto& [look, n] : looks) EXPECT_EQ(n, 2) << look;
    for (std::size_t k = 0; k + 1 < Houses().size(); k += 2) EXPECT_TRUE(Houses()[k]->SkinInfo() == Houses()[k + 1]->SkinInfo());

    // A tap on a house still falling opens nothing.
    bench.Frames(20);
    Memory_House* first = Houses().front();
    EXPECT_FALSE(first->IsShow());
    bench.Click(At(first));
    EXPECT_FALSE(first->IsFlip());
    // Landed, then the reveal: every house opens at once, and a poke at an open tooth is ignored.
    ASSERT_TRUE(bench.FramesUntil([this] {
        const std::vector<Memory_House*> houses = Houses();
        return std::all_of(houses.begin(), houses.end(), [](const Memory_House* h) { return h->IsShow(); });
    }, 4.0f));
    for (const Memory_House* h : Houses()) EXPECT_TRUE(h->IsFlip()) << "the reveal opens every house";
    ASSERT_TRUE(bench.FramesUntil([first] { return first->spriteHouse->TextureName() == Memory_House::kBack && !first->IsAnimationFlipPlay(); }, 2.0f));
    EXPECT_LT(first->Owner()->LocalScale().x, 0.0f) << "an open house is mirrored";
    ASSERT_TRUE(bench.FramesUntil([first] { return Emotion(first) != EMOTION::happy; }, 3.0f));
    bench.Click(At(first));
    EXPECT_NE(Emotion(first), EMOTION::think);
    ASSERT_TRUE(bench.FramesUntil([this] { return !Houses().front()->IsFlip(); }, 3.0f));
    EXPECT_TRUE(bench.FramesUntil([this] { return Settled(); }, 1.0f)) << "play starts when the last house has closed";
    for (const Memory_House* h : Houses()) {
        EXPECT_FALSE(h->IsFlip());
        EXPECT_EQ(h->spriteHouse->TextureName(), Memory_House::kFront);
        EXPECT_GT(h->Owner()->LocalScale().x, 0.0f);
    }
}

TEST_F(MemoryTest, AWrongPairTurnsSadCountsOnceAndClosesWhileAThirdTapIsIgnored) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 8.0f));
    Memory_House* a = FirstClosed();
    Memory_House* b = Unlike(a);
    ASSERT_TRUE(a && b);
    bench.Click(At(a));
    bench.Click(At(b));
    EXPECT_TRUE(Dispatcher()->IsWait()) << "two houses open: no third";
    ASSERT_TRUE(bench.FramesUntil([&] { return Game()->wrongAnswerTotalCount > 0; }, 1.0f));
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 1);
    EXPECT_EQ(Emotion(a), EMOTION::sad);
    EXPECT_EQ(Emotion(b), EMOTION::sad);
    Memory_House* third = nullptr;
    for (Memory_House* h : Houses()) {
        if (h != a && h != b) third = h;
    }
    bench.Click(At(third));
    bench.Frames(30);
    EXPECT_TRUE(a->IsFlip()) << "they stay open a second";
    EXPECT_FALSE(third->IsFlip()) << "taps are ignored until both have closed";
    ASSERT_TRUE(bench.FramesUntil([&] { return !a->IsFlip() && !b->IsFlip(); }, 2.0f));
    EXPECT_FALSE(Dispatcher()->IsWait());
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
}

TEST_F(MemoryTest, AFoundPairStaysOpenAndCheersAndTappingItAgainDoesNothing) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 8.0f));
    Memory_House* a = FirstClosed();
    Memory_House* b = PartnerOf(a);
    bench.Click(At(a));
    // The first house to finish opening finds no partner; the pair settles when the second does.
    ASSERT_TRUE(bench.FramesUntil([&] { return !a->IsAnimationFlipPlay(); }, 1.0f));
    EXPECT_FALSE(a->IsSuccess());
    bench.Click(At(b));
    ASSERT_TRUE(bench.FramesUntil([&] { return b->IsSuccess(); }, 1.0f));
    EXPECT_TRUE(a->IsSuccess());
    EXPECT_EQ(Emotion(a), EMOTION::happy);
    EXPECT_EQ(Emotion(b), EMOTION::happy);
    EXPECT_TRUE(a->Script_Teeth_General()->script_Teeth_Action->IsCanJump());
    EXPECT_FALSE(Dispatcher()->IsWait());
    bench.Click(At(a));
    EXPECT_EQ(Emotion(a), EMOTION::happy) << "a cheering tooth is not disturbed";
    EXPECT_TRUE(a->IsFlip());
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0);
    // Once its cheer has faded, a poke makes it think.
    ASSERT_TRUE(bench.FramesUntil([&] { return Emotion(a) != EMOTION::happy; }, 3.0f));
    bench.Click(At(a));
    EXPECT_EQ(Emotion(a), EMOTION::think);
    EXPECT_TRUE(a->IsSuccess());
}

TEST_F(MemoryTest, AChildFindsEveryPairInFourRoundsOfFourToTenHousesAndTheGameGoesToTheMenu) {
    Loading_General::loadingLevel = GAMES_LEVEL::none;
    const std::size_t expected[] = {4, 6, 8, 10};
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 12.0f)) << "round " << round + 1;
        ASSERT_EQ(Houses().size(), expected[round]);
        EXPECT_EQ(Dispatcher()->List_objects().size(), expected[round]) << "only this round's houses are watched";
        while (Memory_House* h = FirstClosed()) {
            FindPair(h);
            if (HasFatalFailure()) return;
        }
        // The houses shrink away from 2 s after the last pair; the next round follows.
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == round + 1; }, 6.0f));
    }
    EXPECT_EQ(Game()->levelDifficult, 4);
    EXPECT_TRUE(Game()->IsGameComplete());
    EXPECT_TRUE(Dispatcher()->List_objects().empty()) << "the last round's houses stay to cheer, no longer watched";
    EXPECT_EQ(Houses().size(), expected[3]) << "on stage for the celebration";
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel, GAMES_LEVEL::COUNT) << "after the last level, the menu";
}

TEST_F(MemoryTest, EachLaneAlwaysHasACarThatFollowsItsCurve) {
    GameObject* road = Game()->roadGO.Get();
    ASSERT_TRUE(road);
    EXPECT_EQ(road->Position(), Memory_General::kRoadPosition);
    bench.Seconds(3.0f);
    std::vector<Memory_Car*> cars = road->GetComponentsInChildren<Memory_Car>();
    ASSERT_EQ(cars.size(), 2u);
    for (Memory_Car* car : cars) {
        ASSERT_TRUE(car->Traectory());
        const Vec3 p = car->Owner()->Position();
        const bool down = car->Traectory()->GetPoint(0.0f).x > 0.0f;
        // The lanes run evenly in x, one each way.
        const float t = down ? (1000.0f - p.x) / 2000.0f : (p.x + 1000.0f) / 2000.0f;
        EXPECT_NEAR(p.y, car->Traectory()->GetPoint(t).y, 0.5f);
        EXPECT_EQ(car->Owner()->LocalScale().x < 0.0f, down) << "cars on the down lane are mirrored";
    }
    // A trip lasts at most 25 s and the next car sets off within 2 s.
    bench.Seconds(28.0f);
    EXPECT_EQ(road->GetComponentsInChildren<Memory_Car>().size(), 2u);
}

}  // namespace
