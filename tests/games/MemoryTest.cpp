/*
 * Tests the memory game at two levels: the choice of looks and the grid are checked as plain
 * functions, without a scene, and the rest runs the real scene, mostly with clicks. A test that
 * plays waits for Settled(), picks houses by their state and look, clicks where they are drawn,
 * then runs frames until the game reports the outcome. Taps sent before the game has settled are
 * dropped, so that first wait has to come ahead of play. The same fixture runs again at several
 * window sizes, where the drawn bounds are compared once a round's houses have landed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/Memory/Memory_Car.h"
#include "games/Memory/Memory_General.h"
#include "games/Memory/Memory_House.h"
#include "games/GameFixture.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Random.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Bounds.h"
#include "support/Bench.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

// The seed is fixed, so the coverage check at the end gives the same answer on each run although
// the looks are drawn at random.
TEST(MemoryLooks, EveryRoundHasHalfAsManyLooksAsHousesAllDifferentAndFromTheFourFamilies) {
    Random::Seed(11);
    std::set<std::pair<int, int>> drawn;
    std::vector<int> counts{0, 1, 2, 4, 6, 8};
    // Appends thirty tens to the six counts above. The small counts test the edges, such as 1,
    // which halves to no look at all; the tens give 30 x 5 = 150 more draws for the coverage
    // check.
    counts.resize(counts.size() + 30, 10);
    for (int count : counts) {
        const std::vector<Memory_SkinInfo> looks = Memory_General::GetLevelSkin(count);
        ASSERT_EQ(looks.size(), static_cast<std::size_t>(count / 2));
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const Memory_SkinInfo& l = looks[i];
            drawn.insert({static_cast<int>(l.skinType), l.iSubSkin});
            // Suits have eight variants and the other three families four each, which makes the 8
            // + 3 x 4 = 20 different looks expected at the end.
            const int top = l.skinType == SKIN_TYPE::SUITS ? 8 : 4;
            EXPECT_TRUE(l.skinType == SKIN_TYPE::SUITS || l.skinType == SKIN_TYPE::VEGETABLES ||
                        l.skinType == SKIN_TYPE::FLOWERS || l.skinType == SKIN_TYPE::ANIMALS);
            EXPECT_GE(l.iSubSkin, 1);
            EXPECT_LE(l.iSubSkin, top);
            // Comparing with the earlier looks alone covers each pair once and keeps a look from
            // being compared with itself.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(looks[j] == l) << "looks " << j << " and " << i;
        }
    }
    EXPECT_EQ(drawn.size(), 20u) << "every look can be drawn";
}

// Two boxes share more than a sliver.
bool Overlap(float ax0, float ay0, float ax1, float ay1, float bx0, float by0, float bx1, float by1) {
    // The shared length on an axis is the smaller far edge minus the larger near edge, and is
    // negative when the boxes are apart. Both axes must share more than half a unit: spans 0 to 10
    // and 9.6 to 20 share 0.4, so rounding at a common edge does not count as an overlap.
    return std::min(ax1, bx1) - std::max(ax0, bx0) > 0.5f && std::min(ay1, by1) - std::max(ay0, by0) > 0.5f;
}

// The view as the game lays it out (the height 768, the width capped at 1.8 times that) at 4:3,
// 16:9 and 20:9, and the uncapped 20:9 for good measure.
const std::pair<const char*, Vec2> kViews[] = {
    {"4:3", {1024.0f, 768.0f}},
    {"16:9", {768.0f * 16.0f / 9.0f, 768.0f}},
    {"20:9", {768.0f * 1.8f, 768.0f}},
    {"20:9 uncapped", {768.0f * 20.0f / 9.0f, 768.0f}},
};

// Needs no scene: the layout is worked out from the number of houses and the size of the view
// alone, with the origin in the middle of the view and y pointing up.
TEST(MemoryLayout, ATidyGridOfTwoRowsInsideTheViewClearOfTheHomeButtonAndOfEachOther) {
    for (const auto& [shape, view] : kViews) {
        for (std::size_t n : {4u, 6u, 8u, 10u}) {
            SCOPED_TRACE(std::string(shape) + ", " + std::to_string(n) + " houses");
            const std::optional<Memory_General::Layout> layout = Memory_General::LayoutFor(n, view);
            ASSERT_TRUE(layout);
            ASSERT_EQ(layout->places.size(), n);
            // Places are centres, so the checks below reach half of this scaled width and height
            // to either side.
            const float w = Memory_General::kHouseArt.x * layout->scale;
            const float h = Memory_General::kHouseArt.y * layout->scale;
            EXPECT_GE(layout->scale, 0.45f) << "houses a child can still see into";
            // Exact float values go into these sets, so two houses share a row or column only if
            // their coordinates are identical. A place off by a rounding error would show up as an
            // extra row or column in the counts after the loop.
            std::set<float> xs, ys;
            for (std::size_t i = 0; i < n; ++i) {
                const Vec3& p = layout->places[i];
                xs.insert(p.x);
                ys.insert(p.y);
                EXPECT_GE(p.x - w / 2, -view.x / 2);
                EXPECT_LE(p.x + w / 2, view.x / 2);
                EXPECT_GE(p.y - h / 2, -view.y / 2);
                EXPECT_LE(p.y + h / 2, view.y / 2);
                // The home button's corner is the box kHomeCorner wide and high, measured inwards
                // from the top left of the view.
                EXPECT_FALSE(Overlap(p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2, -view.x / 2, view.y / 2 - Memory_General::kHomeCorner.y,
                                     -view.x / 2 + Memory_General::kHomeCorner.x, view.y / 2))
                    << "house " << i << " reaches into the home button's corner";
                // The road covers no house: one behind it stands wholly above its far edge.
                if (p.z > Memory_General::kRoadPosition.z) {
                    EXPECT_GE(p.y - h / 2, Memory_General::kRoadTop) << i;
                }
                for (std::size_t j = 0; j < i; ++j) {
                    const Vec3& q = layout->places[j];
                    EXPECT_FALSE(Overlap(p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2, q.x - w / 2, q.y - h / 2, q.x + w / 2,
                                         q.y + h / 2))
                        << "houses " << j << " and " << i;
                    // Houses of one row may have any depth relative to each other; the order
                    // matters between rows, where the smaller z must go with the lower y.
                    if (p.y != q.y) {
                        EXPECT_EQ(p.y < q.y, p.z < q.z) << "the lower house is drawn in front";
                    }
                }
            }
            EXPECT_EQ(ys.size(), 2u) << "two rows";
            EXPECT_EQ(xs.size(), n / 2) << "the rows' columns line up";
        }
    }
    // An odd number of houses cannot form two equal rows, and the answer is then an empty
    // optional, not a lopsided grid.
    EXPECT_FALSE(Memory_General::LayoutFor(5, kViews[0].second));
}

// The whole program on the "Memory" scene, tapped with the mouse.
class MemoryTest : public gamestest::GameTest<Memory_General> {
protected:
    // The window size is a parameter so that the shapes test below can reuse the whole fixture
    // with other sizes.
    explicit MemoryTest(int width = 1280, int height = 720) : GameTest({.width = width, .height = height}) {}

    TouchableObjectController* Dispatcher() const { return Game()->script_TouchableObjectController.Get(); }
    // Returns a copy of the list, holding the game's own pointers. Loops over it are not upset
    // when the game changes its list, but a copy kept into the next round would be out of date.
    std::vector<Memory_House*> Houses() const { return Game()->List_House(); }
    // Every house has landed and is still; the child may tap.
    bool Settled() const {
        // An empty list has to be refused first, or the loop would pass without having looked at a
        // house. A house held open in the reveal is also shown and not turning, so the
        // dispatcher's wait flag decides last. Found houses standing open do count as settled.
        const std::vector<Memory_House*> houses = Houses();
        if (houses.empty()) return false;
        for (const Memory_House* h : houses) {
            if (!h->IsShow() || h->IsAnimationFlipPlay()) return false;
        }
        return !Dispatcher()->IsWait();
    }
    // Aims at the middle of the picture as it is drawn at this moment, so the point is right for a
    // falling or mirrored house too, but must be worked out anew for each click.
    Vec2 At(const Memory_House* h) const { return bench.ToScreen(h->spriteHouse->WorldBounds().center); }
    // A look lives in exactly two houses, so the first other house with the same look is the
    // partner. Null means that the pairing is broken.
    Memory_House* PartnerOf(const Memory_House* house) const {
        for (Memory_House* h : Houses()) {
            if (h != house && h->SkinInfo() == house->SkinInfo()) return h;
        }
        return nullptr;
    }
    // A closed house with a different look, for making a wrong pair. Null once the pair of `house`
    // is the last one still closed.
    Memory_House* Unlike(const Memory_House* house) const {
        for (Memory_House* h : Houses()) {
            if (!h->IsSuccess() && !h->IsFlip() && !(h->SkinInfo() == house->SkinInfo())) return h;
        }
        return nullptr;
    }
    // Null when no house is left to open, which is what ends the loops that play a round to its
    // end.
    Memory_House* FirstClosed() const {
        for (Memory_House* h : Houses()) {
            if (!h->IsFlip() && !h->IsSuccess()) return h;
        }
        return nullptr;
    }
    static EMOTION Emotion(const Memory_House* h) { return h->Script_Teeth_General()->script_Teeth_Skin->CurrentEmotion(); }

    // Opens the pair of `first`, waiting for each flip.
    void FindPair(Memory_House* first) {
        // Both clicks are sent first and a single wait of up to 3 s covers the two houses. The
        // assertions here leave this helper but not the test that called it, so callers look at
        // HasFatalFailure() afterwards.
        Memory_House* second = PartnerOf(first);
        ASSERT_TRUE(second);
        bench.Click(At(first));
        bench.Click(At(second));
        ASSERT_TRUE(bench.FramesUntil([&] { return first->IsSuccess() && second->IsSuccess(); }, 3.0f));
    }

};

TEST_F(MemoryTest, TapsAreIgnoredUntilTheRevealHasClosedAndEveryLookLivesInTwoHouses) {
    // The scene is asked for before the houses, because Houses() goes through the running game.
    ASSERT_TRUE(bench.FramesUntil([this] { return enginetest::InScene<Memory_General>() && !Houses().empty(); }, 1.0f));
    ASSERT_EQ(Houses().size(), 4u);
    EXPECT_TRUE(Dispatcher()->IsWait());
    std::map<std::string, int> looks;
    for (const Memory_House* h : Houses()) ++looks[h->SkinInfo().Words()];
    ASSERT_EQ(looks.size(), 2u);
    for (const auto& [look, n] : looks) EXPECT_EQ(n, 2) << look;
    // Partners are also neighbours in the list: houses 0 and 1 share one look, 2 and 3 the other.
    // The check steps by two for that reason.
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
    // The back picture alone is not enough, since the flip may still be running when it appears;
    // the scale is read after the turn has ended.
    ASSERT_TRUE(bench.FramesUntil([first] { return first->spriteHouse->TextureName() == Memory_House::kBack && !first->IsAnimationFlipPlay(); }, 2.0f));
    EXPECT_LT(first->Owner()->LocalScale().x, 0.0f) << "an open house is mirrored";
    // A happy tooth ignores pokes in normal play as well. Waiting for that face to pass makes the
    // next check mean something: what keeps the tooth from thinking is then the reveal.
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

// With four houses and two looks, a wrong pair leaves two closed houses, the partners of the two
// that were opened.
TEST_F(MemoryTest, AWrongPairTurnsSadCountsOnceAndClosesWhileAThirdTapIsIgnored) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 8.0f));
    Memory_House* a = FirstClosed();
    Memory_House* b = Unlike(a);
    ASSERT_TRUE(a && b);
    bench.Click(At(a));
    bench.Click(At(b));
    // Checked straight after the second click, before the answer has been counted: the touches are
    // shut off by the tap itself and not by the verdict.
    EXPECT_TRUE(Dispatcher()->IsWait()) << "two houses open: no third";
    ASSERT_TRUE(bench.FramesUntil([&] { return Game()->wrongAnswerTotalCount > 0; }, 1.0f));
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 1);
    EXPECT_EQ(Emotion(a), EMOTION::sad);
    EXPECT_EQ(Emotion(b), EMOTION::sad);
    Memory_House* third = nullptr;
    // Leaves the last of the two untouched houses in `third`; either would do.
    for (Memory_House* h : Houses()) {
        if (h != a && h != b) third = h;
    }
    bench.Click(At(third));
    bench.Frames(30);
    EXPECT_TRUE(a->IsFlip()) << "they stay open a second";
    EXPECT_FALSE(third->IsFlip()) << "taps are ignored until both have closed";
    ASSERT_TRUE(bench.FramesUntil([&] { return !a->IsFlip() && !b->IsFlip(); }, 2.0f));
    EXPECT_FALSE(Dispatcher()->IsWait());
    // Still one: neither the ignored tap nor the closing of the houses adds to the count.
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
}

TEST_F(MemoryTest, AFoundPairStaysOpenAndCheersAndTappingItAgainDoesNothing) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 8.0f));
    Memory_House* a = FirstClosed();
    Memory_House* b = PartnerOf(a);
    bench.Click(At(a));
    // The first house to finish opening finds no partner; the pair settles when the second does.
    ASSERT_TRUE(bench.FramesUntil([&] { return !a->IsAnimationFlipPlay(); }, 1.0f));
    // An opened house without an open partner is neither a success nor a mistake; it waits for the
    // next tap.
    EXPECT_FALSE(a->IsSuccess());
    bench.Click(At(b));
    ASSERT_TRUE(bench.FramesUntil([&] { return b->IsSuccess(); }, 1.0f));
    EXPECT_TRUE(a->IsSuccess());
    EXPECT_EQ(Emotion(a), EMOTION::happy);
    EXPECT_EQ(Emotion(b), EMOTION::happy);
    EXPECT_TRUE(a->Script_Teeth_General()->script_Teeth_Action->IsCanJump());
    // After a right pair the touches are open again at once, so the tap that follows does reach
    // the tooth and it is the cheering that holds it off.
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
    // The loading level is shared beyond this scene. Clearing it first means that the menu found
    // there at the end was put there by this game.
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    Loading_General::prevLoadingLevel() = GAMES_LEVEL::Memory;  // reached through the loading scene
    const std::size_t expected[] = {4, 6, 8, 10};
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 12.0f)) << "round " << round + 1;
        ASSERT_EQ(Houses().size(), expected[round]);
        EXPECT_EQ(Dispatcher()->List_objects().size(), expected[round]) << "only this round's houses are watched";
        // Every pass finds two houses, so a round of four takes two passes and one of ten takes
        // five.
        while (Memory_House* h = FirstClosed()) {
            FindPair(h);
            // A fatal failure in FindPair returns from that helper alone. Without this line the
            // loop could pick the same closed house again and again.
            if (HasFatalFailure()) return;
        }
        // The houses shrink away from 2 s after the last pair; the next round follows.
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == round + 1; }, 6.0f));
    }
    EXPECT_EQ(Game()->levelDifficult, 4);
    EXPECT_TRUE(Game()->IsGameComplete());
    EXPECT_TRUE(Dispatcher()->List_objects().empty()) << "the last round's houses stay to cheer, no longer watched";
    EXPECT_EQ(Houses().size(), expected[3]) << "on stage for the celebration";
    bench.Seconds(2.0f);
    for (Memory_House* h : Houses()) {
        EXPECT_EQ(h->Script_Teeth_General()->script_Teeth_Skin->CurrentEmotion(), Teeth_Skin::EMOTION_TYPE::happy) << "they cheer";
    }
    // The next level is read once the loading scene is active, as by then the game must have made
    // its choice.
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Menu) << "after the last level, the menu";
}

TEST_F(MemoryTest, EachLaneAlwaysHasACarThatFollowsItsCurve) {
    GameObject* road = Game()->roadGO.Get();
    ASSERT_TRUE(road);
    EXPECT_EQ(road->Position(), Memory_General::kRoadPosition);
    // Time for a car to have set off on both lanes before they are counted.
    bench.Seconds(3.0f);
    std::vector<Memory_Car*> cars = road->GetComponentsInChildren<Memory_Car>();
    ASSERT_EQ(cars.size(), 2u);
    for (Memory_Car* car : cars) {
        ASSERT_TRUE(car->Traectory());
        const Vec3 p = car->Owner()->Position();
        // The start of the curve tells the direction: a lane that begins at positive x runs to the
        // left. From x = 500, a car on that lane has covered (1000 - 500) / 2000 = 0.25 of its
        // way, and one on the other lane (500 + 1000) / 2000 = 0.75. The height of the curve at
        // that share must be the car's own.
        const bool down = car->Traectory()->GetPoint(0.0f).x > 0.0f;
        // The lanes run evenly in x, one each way.
        const float t = down ? (1000.0f - p.x) / 2000.0f : (p.x + 1000.0f) / 2000.0f;
        EXPECT_NEAR(p.y, car->Traectory()->GetPoint(t).y, 0.5f);
        EXPECT_EQ(car->Owner()->LocalScale().x < 0.0f, down) << "cars on the down lane are mirrored";
    }
    // A trip lasts at most 25 s and the next car sets off within 2 s.
    bench.Seconds(28.0f);
    // The 28 s waited exceed a longest trip plus a longest gap, 25 + 2 = 27, so this count
    // includes replacements for the first cars.
    EXPECT_EQ(road->GetComponentsInChildren<Memory_Car>().size(), 2u);
}

}  // namespace

// The same grid in the real scene at every shape of screen, by the houses' drawn pictures: in each
// of the four rounds no house covers another or the home button, and every house is in the view.
struct Shape {
    // Becomes the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores; hence "4x3" and not "4:3".
    const char* name;
    int width, height;
};

// The fixture is already a test class, so the parameter comes in through the interface alone.
// GoogleTest sets the parameter before it builds the fixture, which lets the constructor use
// GetParam() for the window size.
class MemoryShapesTest : public MemoryTest, public ::testing::WithParamInterface<Shape> {
protected:
    MemoryShapesTest() : MemoryTest(GetParam().width, GetParam().height) {}
};

TEST_P(MemoryShapesTest, HousesNeverOverlapNorCoverTheHomeButtonInAnyRound) {
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    // The view in world units, the same units as the drawn bounds below, and not the window's
    // pixels.
    const Vec2 view = UsefulFeatures::CameraSize();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_TRUE(bench.FramesUntil([this] { return Settled(); }, 12.0f));
        const std::vector<Memory_House*> houses = Houses();
        ASSERT_EQ(houses.size(), static_cast<std::size_t>(4 + 2 * round));
        const PopUp_Buttons* home = Game()->btnMainMenu.Get();
        ASSERT_TRUE(home);
        const Bounds button = home->Owner()->GetComponent<AtlasSprite>()->WorldBounds();
        for (std::size_t i = 0; i < houses.size(); ++i) {
            // Takes the bounds of the picture really drawn, where the layout test trusts the
            // nominal size of the art; half a unit is allowed at the edges for rounding.
            const Bounds a = houses[i]->spriteHouse->WorldBounds();
            EXPECT_GE(a.Min().x, -view.x / 2 - 0.5f);
            EXPECT_LE(a.Max().x, view.x / 2 + 0.5f);
            EXPECT_GE(a.Min().y, -view.y / 2 - 0.5f);
            EXPECT_LE(a.Max().y, view.y / 2 + 0.5f);
            EXPECT_FALSE(Overlap(a.Min().x, a.Min().y, a.Max().x, a.Max().y, button.Min().x, button.Min().y, button.Max().x,
                                 button.Max().y))
                << "house " << i << " under the home button";
            for (std::size_t j = 0; j < i; ++j) {
                const Bounds b = houses[j]->spriteHouse->WorldBounds();
                EXPECT_FALSE(Overlap(a.Min().x, a.Min().y, a.Max().x, a.Max().y, b.Min().x, b.Min().y, b.Max().x, b.Max().y))
                    << "houses " << j << " and " << i;
            }
        }
        while (Memory_House* h = FirstClosed()) {
            FindPair(h);
            if (HasFatalFailure()) return;
        }
        // Found houses still standing also count as settled, so without this wait the next pass
        // could measure the old round again.
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == round + 1; }, 6.0f));
    }
}

// Runs the test above once per shape. The widest window has a ratio of 1600 / 720 = 2.22, beyond
// the 1.8 at which the game caps its view.
INSTANTIATE_TEST_SUITE_P(EveryShape, MemoryShapesTest,
                         ::testing::Values(Shape{"4x3", 1024, 768}, Shape{"16x9", 1280, 720}, Shape{"20x9", 1600, 720}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });
