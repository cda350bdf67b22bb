#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <functional>

#include "app/DeveloperKeys.h"
#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/FindItem/FindItem_General.h"
#include "games/FindItem/FindItem_Item.h"
#include "games/TutorialObject.h"
#include "input/PopUp_Buttons.h"
#include "platform/input/Input.h"
#include "games/ItemsAtShowPlaces.h"
#include "games/GameFixture.h"
#include "audio/AudioController.h"
#include "support/Bench.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

// The whole program on the "FindItem" scene; the cases play it with the mouse, as a child would,
// and read the frame only to know where to point.
class FindItemTest : public gamestest::GameTest<FindItem_General> {
protected:
    explicit FindItemTest(bool handheld = false) : GameTest({.handheld = handheld}) {}


    Vec2 Screen(const Vec3& world) const { return bench.ToScreen(world); }
    static Vec3 Centre(const Teeth_General* t) { return t->script_Teeth_Skin->selfAnim->WorldBounds().center; }
    // Matches by look, asking the item whether it fits each tooth's skin. The result is null when
    // the item is of another type or no tooth fits, and callers here pass it on without a check.
    Teeth_General* Owner(const Games_GeneralItem* item) const {
        const auto* find = dynamic_cast<const FindItem_Item*>(item);
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (find && find->CheckItem(t->script_Teeth_Skin.Get())) return t;
        }
        return nullptr;
    }
    // Returns the first tooth that does not fit, or null if there is none, so it needs a round
    // with at least two teeth.
    Teeth_General* NotOwner(const Games_GeneralItem* item) const {
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (t != Owner(item)) return t;
        }
        return nullptr;
    }
    // Feeds every item of the round to its tooth.
    void FeedAll() {
        // Each owner is looked up just before its drag, so the aim follows where the tooth stands
        // at that moment.
        for (Games_GeneralItem* item : Game()->List_Items()) {
            bench.Drag(Screen(item->Owner()->Position()), Screen(Centre(Owner(item))), 8);
        }
    }

};

TEST_F(FindItemTest, EveryToothWearsADifferentLookAndEveryItemShowsOneOfThem) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    const auto teeth = Game()->List_Teeths();
    const auto items = Game()->List_Items();
    ASSERT_EQ(items.size(), teeth.size());
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        int owners = 0;
        // CheckItem's bool is added as 0 or 1. Two teeth with the same look would give a sum of 2,
        // and an item that fits nobody 0, so a sum of 1 proves both halves of the case's name.
        for (const Teeth_General* t : teeth) owners += dynamic_cast<FindItem_Item*>(items[i])->CheckItem(t->script_Teeth_Skin.Get());
        EXPECT_EQ(owners, 1) << "item " << i << " belongs to exactly one tooth";
    }
}

TEST_F(FindItemTest, TheToothUnderADraggedItemOpensItsMouthAndTheRightOneEatsIt) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Games_GeneralItem* item = Game()->List_Items().front();
    Teeth_General* wrong = NotOwner(item);
    Teeth_General* right = Owner(item);
    const Vec2 from = Screen(item->Owner()->Position());
    const std::size_t count = Game()->List_Items().size();

    // Over a wrong tooth its mouth opens; dropped there, the tooth turns sad and the item goes back.
    bench.MouseMove(from);
    bench.MouseDown(from);
    bench.MouseMove(from + (Screen(Centre(wrong)) - from) * 0.5f);
    bench.MouseMove(Screen(Centre(wrong)));
    EXPECT_EQ(wrong->script_Teeth_Action->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open);
    bench.MouseUp(Screen(Centre(wrong)));
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    EXPECT_EQ(wrong->script_Teeth_Skin->CurrentEmotion(), EMOTION::sad);
    EXPECT_EQ(item->Owner()->Position(), item->ShowPos());

    // Dropped on the grass it glides back without counting.
    bench.Drag(from, {640, 40}, 6);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    bench.Seconds(Games_GeneralItem::kGlideBackTime + 0.1f);
    EXPECT_EQ(item->Owner()->Position(), item->ShowPos());

    // The right tooth eats it.
    bench.Drag(from, Screen(Centre(right)), 8);
    EXPECT_EQ(Game()->List_Items().size(), count - 1);
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 0);
    Ref<GameObject> eaten = item->Owner();
    ASSERT_TRUE(bench.FramesUntil([&] { return !eaten; }, 3.0f)) << "swallowed";
    EXPECT_EQ(right->script_Teeth_Action->CurrentAction(), Teeth_Action::ACTION_TYPE::eat);
}

TEST_F(FindItemTest, APictureCaughtOnItsWayUpStopsThereAndGoesToItsPlaceWhenLetGo) {
    ASSERT_TRUE(bench.FramesUntil([this] { return !Game()->List_Items().empty(); }, 15.0f));
    bench.Frames(20);  // the first pictures are on their way
    Games_GeneralItem* item = nullptr;
    for (Games_GeneralItem* i : Game()->List_Items()) {
        const float y = i->Owner()->Position().y;
        if (y > i->HidePos().y + 20.0f && y < i->ShowPos().y - 40.0f) item = i;
    }
    ASSERT_TRUE(item) << "a picture halfway up";
    const Vec2 at = Screen(item->Owner()->Position());
    bench.MouseMove(at);
    bench.MouseDown(at);
    const float caught = item->Owner()->Position().y;
    bench.Frames(30);
    EXPECT_NEAR(item->Owner()->Position().y, caught, 0.01f) << "held where the finger caught it";
    bench.MouseUp(at);
    bench.Seconds(Games_GeneralItem::kGlideBackTime + 0.1f);
    EXPECT_EQ(item->Owner()->Position(), item->ShowPos());
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0);
}

TEST_F(FindItemTest, TappingAToothMakesItLaughAndCountsNoAnswer) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    // Which tooth is tapped does not matter, since no item is being dragged and so no answer can
    // be given.
    Teeth_General* tooth = Game()->List_Teeths().back();
    bench.Click(Screen(Centre(tooth)));
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentEmotion(), EMOTION::laugh);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0);
}

TEST_F(FindItemTest, AChildPlaysFourRoundsAndTheGameMovesOnToTheNextLevel) {
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f)) << "round " << round + 1;
        if (round == 1) {
            // Three wrong drops in the second round keep its difficulty for the third.
            for (int i = 0; i < 3; ++i) {
                Games_GeneralItem* item = Game()->List_Items().front();
                bench.Drag(Screen(item->Owner()->Position()), Screen(Centre(NotOwner(item))), 8);
            }
        }
        const int done = Game()->levelCompleteCount;
        FeedAll();
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == done + 1 || Game()->IsGameComplete(); }, 15.0f));
    }
    EXPECT_EQ(Game()->levelDifficult, 3);
    EXPECT_TRUE(Game()->IsGameComplete());
    // The last round's teeth stay on stage, in view, and cheer.
    bench.Seconds(1.5f);
    ASSERT_FALSE(Game()->List_Teeths().empty());
    for (const Teeth_General* t : Game()->List_Teeths()) {
        EXPECT_EQ(t->script_Teeth_Skin->CurrentEmotion(), EMOTION::happy);
        EXPECT_LT(std::abs(Centre(t).y), 384.0f) << "on stage";
    }
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Clean);
}

TEST_F(FindItemTest, AChildWhoWaitsIsShownTheWayAndTheFirstTouchEndsTheHint) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    auto* game = dynamic_cast<FindItem_General*>(Game());
    ASSERT_TRUE(game->script_Tutorial);
    GameObject* hand = game->script_Tutorial->Owner();
    EXPECT_FALSE(hand->ActiveSelf());
    ASSERT_TRUE(bench.FramesUntil([hand] { return hand->ActiveSelf(); }, Games_General::kFirstHintSeconds + 1.0f));
    // The hand starts at a picture and glides up towards a tooth.
    const float start = hand->Position().y;
    EXPECT_NEAR(start, Game()->List_Items().front()->ShowPos().y, 0.5f);
    float highest = start;
    for (int i = 0; i < 180; ++i) {
        bench.Frames(1);
        highest = std::max(highest, hand->Position().y);
    }
    EXPECT_GT(highest, start + 100.0f);
    Games_GeneralItem* item = Game()->List_Items().front();
    bench.Drag(Screen(item->Owner()->Position()), {640, 60}, 4);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(FindItemTest, TheHomeButtonPressedTwiceGoesToTheMenuOnce) {
    bench.Frames(2);
    PopUp_Buttons* home = Game()->btnMainMenu.Get();
    ASSERT_TRUE(home);
    const Vec2 at = Screen(home->Owner()->Position());
    bench.Click(at);
    EXPECT_TRUE(home->IsDisable());
    Loading_General::loadingLevel() = GAMES_LEVEL::FindItem;  // a second click would set it again
    bench.Click(at);
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::FindItem) << "the second press did nothing";
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 1.0f));
}

TEST_F(FindItemTest, TheSpaceKeyCompletesTheGameAtOnceInADeveloperRun) {
    struct DeveloperRun {
        DeveloperRun() { app::DeveloperKeys::SetEnabled(true); }
        ~DeveloperRun() { app::DeveloperKeys::SetEnabled(false); }
    } developerRun;
    bench.Frames(2);
    bench.App().QueueInput([] { Input::FeedKey(Key::Space, true); });
    bench.Frames(1);
    bench.App().QueueInput([] { Input::FeedKey(Key::Space, false); });
    bench.Frames(1);
    EXPECT_TRUE(Game()->IsGameComplete());
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 8.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Clean);
}


// The system takes the finger away mid-drag (a call comes, a palm lands): the picture goes back to its
// place and the mouth that opened for it closes. It stayed wherever the finger had been.
class FindItemHandheldTest : public FindItemTest {
protected:
    FindItemHandheldTest() : FindItemTest(true) {}
};

TEST_F(FindItemHandheldTest, APictureWhoseTouchIsCancelledGoesBackToItsPlace) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Games_GeneralItem* item = Game()->List_Items().front();
    Teeth_General* owner = Owner(item);
    ASSERT_TRUE(owner);
    const Vec2 from = Screen(item->Owner()->Position());
    const Vec2 to = Screen(Centre(owner));
    bench.FingerDown(1, from);
    for (int i = 1; i <= 6; ++i) bench.FingerMove(1, from + (to - from) * (static_cast<float>(i) / 6.0f));
    ASSERT_EQ(owner->script_Teeth_Action->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open);
    bench.FingerCancel(1);
    bench.Frames(2);
    EXPECT_NEAR(item->Owner()->Position().x, item->ShowPos().x, 0.5f);
    EXPECT_NEAR(item->Owner()->Position().y, item->ShowPos().y, 0.5f);
    EXPECT_NE(owner->script_Teeth_Action->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open);
    EXPECT_EQ(Game()->List_Items().size(), Game()->List_Teeths().size()) << "no answer was given";
}


// A small hand lets go a little beside the tooth: within the snap distance of the tooth it fits, the
// picture goes there and is eaten; let go far from every tooth it glides back, and that is no wrong answer.
TEST_F(FindItemTest, APictureLetGoBesideItsToothSnapsThereAndOneFarFromAllGlidesBack) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Games_GeneralItem* item = Game()->List_Items().front();
    Teeth_General* owner = Owner(item);
    ASSERT_TRUE(owner);
    const Bounds tooth = owner->script_Teeth_Skin->selfAnim->WorldBounds();
    // In the lower right corner, far from every tooth: back to its place.
    const Vec3 corner{UsefulFeatures::CameraSize().x / 2.0f - 30.0f, -370.0f, 0.0f};
    for (Teeth_General* t : Game()->List_Teeths()) ASSERT_GT(Games_General::DistanceToPicture(t, corner), Games_General::kSnapDistance);
    const int wrong = Game()->wrongAnswerTotalCount;
    bench.Drag(Screen(item->Owner()->Position()), Screen(corner), 8);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, wrong) << "a drop that fits nowhere is no answer";
    bench.Seconds(0.5f);
    EXPECT_NEAR(item->Owner()->Position().x, item->ShowPos().x, 0.5f);
    EXPECT_NEAR(item->Owner()->Position().y, item->ShowPos().y, 0.5f);
    // 80 units to the side of its tooth's picture, on the side away from its neighbours.
    const float side = tooth.center.x <= 0.0f ? -1.0f : 1.0f;
    const Vec3 beside{tooth.center.x + side * (tooth.extents.x + 80.0f), tooth.center.y, 0.0f};
    ASSERT_EQ(Game()->CheckTeethPosition(beside), nullptr) << "over no tooth";
    const std::size_t before = Game()->List_Items().size();
    bench.Drag(Screen(item->Owner()->Position()), Screen(beside), 8);
    EXPECT_EQ(Game()->List_Items().size(), before - 1) << "snapped into the mouth";
    EXPECT_EQ(Game()->wrongAnswerTotalCount, wrong);
}


// Taken up, a picture grows a little towards the finger with a shadow under it and a soft pop; let go,
// it settles back at its own size.
TEST_F(FindItemTest, ATakenPictureLiftsAndSettlesWhenLetGo) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Games_GeneralItem* item = Game()->List_Items().front();
    const Vec3 rest = item->Owner()->LocalScale();
    const Vec2 at = Screen(item->Owner()->Position());
    bench.MouseMove(at);
    bench.MouseDown(at);
    EXPECT_TRUE(AudioController::Instance()->IsSoundPlayNow(SOUND_TYPE::BUBBLE)) << "a soft pop";
    bench.Frames(12);
    EXPECT_NEAR(item->Owner()->LocalScale().x, rest.x * Games_GeneralItem::kLiftScale, 1e-3f) << "lifted";
    bool shadow = false;
    for (const auto& child : item->Owner()->Children()) shadow |= child->Name() == "LiftShadow" && !child->IsDestroyed();
    EXPECT_TRUE(shadow);
    // Let go far from every tooth, where it fits nowhere (on a tooth it would be eaten).
    const Vec2 corner = Screen({UsefulFeatures::CameraSize().x / 2.0f - 30.0f, -370.0f, 0.0f});
    bench.MouseMove(corner);
    bench.MouseUp(corner);
    EXPECT_NEAR(item->Owner()->LocalScale().x, rest.x, 1e-4f) << "settled";
}

}  // namespace
