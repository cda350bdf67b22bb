#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/Trash/Trash_General.h"
#include "games/Trash/Trash_Product.h"
#include "games/Trash/Trash_Trash.h"
#include "games/GameFixture.h"
#include "support/Bench.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

// The whole program on the "Trash" scene, played with the mouse; the frame is read only to know
// where the food is.
class TrashTest : public gamestest::GameTest<Trash_General> {
protected:
    TrashTest() : GameTest({.frames = 1}) {}

    Teeth_General* Tooth() const { return Game()->script_Teeth_General.Get(); }
    Teeth_Skin* Skin() const { return Tooth()->script_Teeth_Skin.Get(); }
    Trash_Trash* Bin() const { return Game()->script_Trash_Trash.Get(); }

    // A catchable piece of the kind in the upper half of the view, waited for.
    Trash_Product* Piece(bool good) {
        Trash_Product* found = nullptr;
        bench.FramesUntil([&] {
            for (Trash_Product* p : Game()->List_products()) {
                const float y = p->Owner()->Position().y;
                if (p->isCatchable && p->isProductUseful == good && y < 250.0f && y > 50.0f) found = p;
            }
            return found != nullptr;
        }, 30.0f);
        return found;
    }
    Vec2 Screen(const Vec3& world) const { return bench.ToScreen(world); }
    Vec2 ToothCentre() const { return Screen(Skin()->selfAnim->WorldBounds().center); }
    Vec2 BinCentre() const { return Screen(Bin()->boxCollider->WorldBounds().center); }
    // Drags the piece to `to` and lets go; false when the piece was not where it was looked for.
    void Carry(Trash_Product* p, Vec2 to) { bench.Drag(Screen(p->Owner()->Position()), to, 6); }
    // The piece flies into the mouth, the tooth chews, and the eating ends.
    bool Eaten() {
        const Teeth_Action* action = Tooth()->script_Teeth_Action.Get();
        return bench.FramesUntil([action] { return action->CurrentAction() == Teeth_Action::ACTION_TYPE::eat; }, 2.0f) &&
               bench.FramesUntil([action] { return action->CurrentAction() == Teeth_Action::ACTION_TYPE::none; }, 5.0f);
    }

};

TEST_F(TrashTest, TheToothAndTheBinStandInTheSideZonesAndFoodFallsDownTheMiddle) {
    const float w = UsefulFeatures::CameraSize().x;
    const float zone = (w - 360.0f) / 2.0f;
    EXPECT_NEAR(Tooth()->Owner()->Position().x, -w / 2.0f + 30.0f + zone / 2.0f, 0.01f);
    EXPECT_NEAR(Bin()->Owner()->Position().x, w / 2.0f - 30.0f - zone / 2.0f, 0.01f);
    EXPECT_LE(Tooth()->Owner()->LocalScale().x, Trash_General::kMaxToothScale + 1e-4f);
    ASSERT_EQ(Game()->productCount, 1) << "the first piece drops at once";
    bench.Seconds(4.1f);
    EXPECT_EQ(Game()->productCount, 3) << "then one every 2 s";
    for (Trash_Product* p : Game()->List_products()) EXPECT_FLOAT_EQ(p->Owner()->Position().x, 0.0f);
}

TEST_F(TrashTest, APieceNobodyTouchesFallsThroughWithoutEffect) {
    Ref<Trash_Product> first = Game()->List_products().front();
    const int dirt = Skin()->CurrentDirtyDepth();
    ASSERT_TRUE(bench.FramesUntil([&] { return !first->Owner()->ActiveSelf(); }, 6.0f)) << "gone below the screen";
    for (Trash_Product* p : Game()->List_products()) EXPECT_NE(p, first.Get()) << "out of play";
    EXPECT_EQ(Skin()->CurrentDirtyDepth(), dirt);
    EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::normal);
}

TEST_F(TrashTest, GoodFoodCleansAndSparklesJunkDirtiesAndStopsTheSparkles) {
    // However long the right kinds take to come, the game must not run out of pieces meanwhile.
    Game()->MAX_PRODUCT_COUNT = 1000;
    ParticleSystem* sparkles = Game()->system_Clean.Get();
    // Good food to a clean tooth: its mouth opens under the piece, it eats, sparkles and stays clean.
    Trash_Product* good = Piece(true);
    ASSERT_TRUE(good);
    const Vec2 from = Screen(good->Owner()->Position());
    bench.MouseMove(from);
    bench.MouseDown(from);
    bench.MouseMove(from + (ToothCentre() - from) * 0.5f);
    bench.MouseMove(ToothCentre());
    EXPECT_EQ(Tooth()->script_Teeth_Action->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open);
    bench.MouseUp(ToothCentre());
    EXPECT_FALSE(good->isCatchable) << "on its way into the mouth";
    EXPECT_TRUE(sparkles->EmissionEnabled() && sparkles->Looping() && sparkles->IsPlaying());
    EXPECT_EQ(Skin()->CurrentDirtyDepth(), 0) << "never below clean";
    ASSERT_TRUE(Eaten());
    EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::happy);
    // Junk: one level dirtier each, sad, and no more sparkles; never above 5.
    for (int level = 1; level <= 6; ++level) {
        Trash_Product* bad = Piece(false);
        ASSERT_TRUE(bad);
        Carry(bad, ToothCentre());
        EXPECT_FALSE(sparkles->EmissionEnabled() || sparkles->Looping());
        ASSERT_TRUE(Eaten());
        EXPECT_EQ(Skin()->CurrentDirtyDepth(), std::min(level, 5));
        EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::sad);
    }
    // Good food makes a dirty tooth cleaner, without sparkles while it is still dirty.
    Trash_Product* apple = Piece(true);
    ASSERT_TRUE(apple);
    Carry(apple, ToothCentre());
    ASSERT_TRUE(Eaten());
    EXPECT_EQ(Skin()->CurrentDirtyDepth(), 4);
    EXPECT_FALSE(sparkles->EmissionEnabled() || sparkles->Looping());
}

TEST_F(TrashTest, TheLidOpensOverTheBinAndGoodFoodThrownAwayMakesTheToothSad) {
    Trash_Product* bad = Piece(false);
    ASSERT_TRUE(bad);
    Ref<Trash_Product> thrown = bad;
    const Vec2 from = Screen(bad->Owner()->Position());
    bench.MouseDown(from);
    bench.MouseMove(BinCentre());
    EXPECT_TRUE(Bin()->isOpen);
    bench.MouseMove(from);
    EXPECT_FALSE(Bin()->isOpen) << "closed again away from the bin";
    bench.MouseMove(BinCentre());
    bench.MouseUp(BinCentre());
    EXPECT_FALSE(thrown->isCatchable);
    // (A tooth left alone thinks now and then, so its face may be thinking: only sadness would be an answer.)
    EXPECT_NE(Skin()->CurrentEmotion(), EMOTION::sad) << "junk in the bin does nothing to the tooth";
    ASSERT_TRUE(bench.FramesUntil([&] { return !thrown->Owner()->ActiveSelf(); }, 3.0f)) << "dropped inside and back in the pool";
    EXPECT_FALSE(Bin()->isOpen);

    Trash_Product* good = Piece(true);
    ASSERT_TRUE(good);
    Carry(good, BinCentre());
    EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::sad) << "good food wasted";
    EXPECT_EQ(Skin()->CurrentDirtyDepth(), 0);
}

TEST_F(TrashTest, AHeldPieceKeepsTheGameGoingAndTheLastOneEndsIt) {
    Game()->MAX_PRODUCT_COUNT = 3;
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    // Hold the third and last piece while the others fall through.
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->productCount == 3; }, 6.0f));
    Trash_Product* last = Game()->List_products().back();
    bench.Frames(20);
    const Vec2 at = Screen(last->Owner()->Position());
    bench.MouseDown(at);
    bench.MouseMove(at + Vec2{40.0f, 0.0f});
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->List_products().size() == 1; }, 8.0f));
    bench.Seconds(3.0f);
    EXPECT_FALSE(Game()->IsGameComplete()) << "a piece is still in the hand";
    // Fed to the tooth, the game waits for the eating to end, then completes 1 s later.
    bench.MouseMove(ToothCentre());
    bench.MouseUp(ToothCentre());
    EXPECT_FALSE(Game()->IsGameComplete());
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->IsGameComplete(); }, 6.0f));
    EXPECT_EQ(Game()->productCount, 3);
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Beach);
}


// A child feeds one piece and, while the tooth still chews it, holds the next over the tooth (its mouth
// opens for it, which replaces the chewing) and then throws that one in the bin. The end of the chewing
// must still take the eaten piece out of play, or the game waits for it for ever.
TEST_F(TrashTest, APieceHeldOverTheChewingToothDoesNotKeepTheEatenOneInPlay) {
    Game()->MAX_PRODUCT_COUNT = 2;
    // The first piece is caught and held until the second has come into view.
    Trash_Product* first = Game()->List_products().front();
    ASSERT_TRUE(bench.FramesUntil([&] { return first->Owner()->Position().y < 250.0f; }, 3.0f));
    const Vec2 held = Screen(first->Owner()->Position());
    bench.MouseMove(held);
    bench.MouseDown(held);
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->productCount == 2; }, 3.0f));
    Trash_Product* second = Game()->List_products().back();
    ASSERT_NE(second, first);
    ASSERT_TRUE(bench.FramesUntil([&] { return second->Owner()->Position().y < 250.0f; }, 3.0f));
    bench.MouseMove(ToothCentre());
    bench.MouseUp(ToothCentre());
    const Teeth_Action* action = Tooth()->script_Teeth_Action.Get();
    ASSERT_TRUE(bench.FramesUntil([action] { return action->CurrentAction() == Teeth_Action::ACTION_TYPE::eat; }, 2.0f));
    const Vec2 from = Screen(second->Owner()->Position());
    bench.MouseDown(from);
    bench.MouseMove(ToothCentre());
    EXPECT_EQ(action->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open) << "the mouth opens for the next piece";
    bench.MouseMove(BinCentre());
    bench.MouseUp(BinCentre());
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->IsGameComplete(); }, 8.0f)) << Game()->list_products.size()
                                                                                         << " pieces still in play";
    EXPECT_TRUE(Game()->list_products.empty());
}

}  // namespace
