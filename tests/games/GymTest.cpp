#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/Gym/Gym_General.h"
#include "games/Gym/Gym_ItemBottle.h"
#include "games/Gym/Gym_ItemHammer.h"
#include "games/Gym/Gym_Leaf.h"
#include "games/GameFixture.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using ITEMS = Gym_Item::ITEMS_TYPE;
using STEP = Gym_General::STEP;

namespace {

// The whole program on the "Gym" scene, worked with the mouse.
class GymTest : public gamestest::GameTest<Gym_General> {
protected:
    explicit GymTest(int width = 1280, int height = 720, bool handheld = false)
        : GameTest({.width = width, .height = height, .handheld = handheld, .seed = 11, .frames = 1}) {}

    Gym_ItemHammer* Hammer() const {
        return dynamic_cast<Gym_ItemHammer*>(Game()->script_ItemController->GetItem(ITEMS::hammer));
    }
    Gym_ItemBottle* Bottle() const {
        return dynamic_cast<Gym_ItemBottle*>(Game()->script_ItemController->GetItem(ITEMS::bottle));
    }
    Gym_Leaf* Leaf() const { return dynamic_cast<Gym_Leaf*>(Game()->script_ItemController->GetItem(ITEMS::leaf)); }
    Gym_LeafController* Cream() const { return Game()->script_LeafController.Get(); }
    Gym_GymController* Pictures() const { return Game()->script_GymController.Get(); }
    std::vector<Gym_TeethStone*> Stones() const {
        std::vector<Gym_TeethStone*> out;
        for (const auto& s : Game()->script_TeethStoneController->list_Stones) {
            if (s && !s->IsFallDown()) out.push_back(s.Get());
        }
        return out;
    }
    static bool Resting(const Gym_Item* item) {
        const Vec3 p = item->Owner()->Position();
        return item->IsShown() && std::fabs(p.x - item->ShowPos().x) < 0.5f && std::fabs(p.y - item->ShowPos().y) < 0.5f;
    }
    bool HammerReady() const { return Hammer() && Resting(Hammer()) && !Hammer()->isKnockDown; }
    Vec2 At(const Vec3& world) const { return bench.ToScreen(world); }
    Vec2 At(const GameObject* o) const { return At(o->Position()); }

    // The hammer taken from where it rests onto a stone, and let go of at once.
    void Knock(const Gym_TeethStone* stone) { bench.Drag(At(Hammer()->Owner()), At(stone->Owner()), 8); }
    void KnockEveryStone() {
        for (int blows = 0; blows < 10; ++blows) {
            ASSERT_TRUE(bench.FramesUntil([this] { return HammerReady() || Stones().empty(); }, 5.0f));
            if (Stones().empty()) break;
            Knock(Stones().front());
        }
        emotionWhenClean = Game()->script_Teeth_General->script_Teeth_Skin->CurrentEmotion();
        ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Step() == STEP::microbes && Resting(Bottle()); }, 6.0f));
    }
    // A microbe held by its body and dropped so that its feet land `offset` from the mouth.
    void DropMicrobe(Gym_Microbe* m, Vec2 offset) {
        const Vec3 feet = m->Owner()->Position();
        const Vec3 grip = m->selfAnim->WorldBounds().center;
        const Vec3 mouth = Bottle()->pointGO->Position();
        const Vec3 to{mouth.x + offset.x + grip.x - feet.x, mouth.y + offset.y + grip.y - feet.y, 0.0f};
        bench.Drag(At(grip), At(to), 10);
    }
    void BottleEveryMicrobe() {
        for (Gym_Microbe* m : Game()->script_MicrobeController->List_Microbes()) DropMicrobe(m, {0.0f, 0.0f});
        ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Step() == STEP::leaf && Resting(Leaf()); }, 8.0f));
    }
    // The leaf taken (out of the cream's reach) to the right of the controller's place plus
    // `offset`, then rubbed to and fro there for `frames`.
    void Rub(Vec2 offset, int frames) {
        const Vec3 c = Cream()->Owner()->Position();
        spot = {c.x + offset.x, c.y + offset.y, 0.0f};
        const Vec3 from = Leaf()->Owner()->Position();
        const Vec3 aside{spot.x + 250.0f, spot.y, 0.0f};
        bench.MouseMove(At(from));
        bench.MouseDown(At(from));
        for (int i = 1; i <= 6; ++i) bench.MouseMove(At(from + (aside - from) * (static_cast<float>(i) / 6.0f)));
        for (int i = 0; i < frames; ++i) RubOnce(i);
    }
    void RubOnce(int i) { bench.MouseMove(At(Vec3{spot.x + (i % 2 ? 40.0f : -40.0f), spot.y, 0.0f})); }

    Vec3 spot;
    Teeth_Skin::EMOTION_TYPE emotionWhenClean = Teeth_Skin::EMOTION_TYPE::normal;
};

TEST_F(GymTest, TheToothIsTreatedInThreeStepsAndThenTheGameIsComplete) {
    Teeth_General* tooth = Game()->script_Teeth_General.Get();
    const Vec2 view = UsefulFeatures::CameraSize();
    EXPECT_GT(tooth->Owner()->Position().y, view.y / 2.0f) << "above the screen at first";
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Step() == STEP::hammer; }, 4.0f));
    EXPECT_NEAR(tooth->Owner()->Position().y, tooth->ShowPos().y, 1.0f) << "it dropped onto its place";
    EXPECT_EQ(Stones().size(), 3u);
    // The hammer slides in from beyond the left edge and rests just inside it.
    const float w = Hammer()->selfSprite->WorldBounds().Size().x;
    EXPECT_NEAR(Hammer()->HidePos().x, -view.x / 2.0f - w / 2.0f, 1.0f);
    EXPECT_NEAR(Hammer()->ShowPos().x, -view.x / 2.0f + w / 2.0f + 15.0f, 1.0f);
    EXPECT_LT(Bottle()->Owner()->Position().y, -view.y / 2.0f) << "the bottle waits below the screen";

    // 1. Every stone knocked off: the tooth smiles, the hammer goes, the better picture comes.
    KnockEveryStone();
    EXPECT_EQ(emotionWhenClean, Teeth_Skin::EMOTION_TYPE::happy);
    EXPECT_FALSE(Hammer()->IsShown());
    bench.Seconds(0.6f);
    EXPECT_NEAR(Pictures()->spriteGym2->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(Pictures()->spritePimple1->Alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(Pictures()->spritePimple2->Alpha(), 1.0f, 1e-3f);

    // 2. Every microbe into the bottle: the lid closes, the bottle goes and is destroyed.
    GameObject* lid = Bottle()->colorCup->Owner();
    Ref<Gym_ItemBottle> bottle = Bottle();
    const auto microbes = Game()->script_MicrobeController->List_Microbes();
    ASSERT_EQ(microbes.size(), 4u);
    for (std::size_t i = 0; i < microbes.size(); ++i) {
        DropMicrobe(microbes[i], {0.0f, 0.0f});
        if (i + 1 < microbes.size()) {
            bench.Seconds(2.0f);
            EXPECT_FALSE(bottle->IsFull()) << "a place is still free after " << i + 1;
        }
    }
    ASSERT_TRUE(bench.FramesUntil([&] { return bottle->IsFull(); }, 4.0f));
    bench.Seconds(1.0f);
    ASSERT_TRUE(bottle);
    EXPECT_NEAR(lid->LocalPosition().y, Gym_ItemBottle::kLidClosedY, 0.5f);
    EXPECT_NEAR(bottle->colorCup->Alpha(), 1.0f, 1e-3f);
    for (Gym_Microbe* m : microbes) EXPECT_EQ(m->Owner()->Parent(), bottle->Owner()) << "inside";
    ASSERT_TRUE(bench.FramesUntil([&] { return !bottle; }, 3.0f)) << "the bottle is gone with them";
    EXPECT_EQ(Game()->Step(), STEP::leaf);
    bench.Seconds(0.6f);
    EXPECT_NEAR(Pictures()->spritePimple2->Alpha(), 0.0f, 1e-3f);

    // 3. The leaf slides in from the right and is rubbed on the tooth until the cream has come
    //    and gone; the shining picture comes, the leaf goes, and a second later the game is over.
    ASSERT_TRUE(bench.FramesUntil([this] { return Resting(Leaf()); }, 3.0f));
    const float lw = Leaf()->selfSprite->WorldBounds().Size().x;
    EXPECT_NEAR(Leaf()->ShowPos().x, view.x / 2.0f - lw / 2.0f - 55.0f, 1.0f);
    Rub({0.0f, 0.0f}, 30);
    EXPECT_TRUE(Cream()->IsGrowComplete());
    bench.MouseUp(At(Leaf()->Owner()));
    bench.Seconds(0.6f);
    EXPECT_NEAR(Pictures()->spriteGym3->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(Cream()->colorCrema->Alpha(), 0.0f, 1e-3f);
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Step() == STEP::done; }, 4.0f));
    EXPECT_FALSE(Game()->IsGameComplete());
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->IsGameComplete(); }, 1.2f));
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == Loading_General::kSceneName; }, 8.0f));
}

TEST_F(GymTest, OneBlowAtATimeAndTheHammerComesBackByItselfWhenLetGoMidBlow) {
    ASSERT_TRUE(bench.FramesUntil([this] { return HammerReady(); }, 5.0f));
    // A stone is destroyed once it has fallen off the screen: held through handles.
    const Ref<Gym_TeethStone> first = Stones()[0];
    const Ref<Gym_TeethStone> second = Stones()[1];
    const Vec3 firstAt = first->Owner()->Position();
    const Vec3 secondAt = second->Owner()->Position();
    // Onto the first stone and, during the blow, on over the second: only the first falls.
    bench.MouseMove(At(Hammer()->Owner()));
    bench.MouseDown(At(Hammer()->Owner()));
    bench.MouseMove(At(firstAt));
    ASSERT_TRUE(Hammer()->isKnockDown);
    bench.MouseMove(At(secondAt));
    bench.Frames(20);
    EXPECT_TRUE(!first || first->IsFallDown());
    EXPECT_FALSE(second->IsFallDown()) << "no second blow during the first";
    // Once the blow is over, the hammer back over the first stone's place strikes nothing.
    ASSERT_TRUE(bench.FramesUntil([this] { return !Hammer()->isKnockDown; }, 1.0f));
    bench.MouseMove(At(firstAt));
    EXPECT_FALSE(Hammer()->isKnockDown) << "nothing to strike there";
    // Over the second stone, and let go of during the blow: the blow ends, then it goes back.
    bench.MouseMove(At(secondAt));
    ASSERT_TRUE(Hammer()->isKnockDown);
    bench.MouseUp(At(secondAt));
    EXPECT_TRUE(Hammer()->isKnockDown) << "the blow goes on";
    bench.Frames(2);
    // A new press during the blow stops what the hammer was doing; the blow still ends.
    bench.MouseDown(At(Hammer()->Owner()));
    bench.MouseUp(At(Hammer()->Owner()));
    ASSERT_TRUE(bench.FramesUntil([this] { return HammerReady(); }, 4.0f)) << "back at its place by itself";
    EXPECT_TRUE(!second || second->IsFallDown());
    EXPECT_EQ(Stones().size(), 1u);
    EXPECT_FALSE(Hammer()->isNeedHide);
    // It still knocks the last one off.
    Knock(Stones().front());
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Step() == STEP::microbes; }, 6.0f));
}

TEST_F(GymTest, AMicrobeDroppedAwayFromTheMouthFliesBackAndOneDroppedNearItGoesIn) {
    KnockEveryStone();
    std::vector<Gym_Microbe*> microbes = Game()->script_MicrobeController->List_Microbes();
    Gym_Microbe* m = microbes.back();
    const Vec3 home = m->Owner()->Position();
    // 210 units from the mouth: back to its place, still to be picked up.
    DropMicrobe(m, {210.0f, 0.0f});
    ASSERT_TRUE(bench.FramesUntil([&] { return (m->Owner()->Position() - home).Length() < 0.01f; }, 3.0f));
    EXPECT_EQ(Game()->script_MicrobeController->List_Microbes().size(), 4u);
    EXPECT_FALSE(m->Owner()->Parent() == Bottle()->Owner());
    // 190 units away: in it goes.
    DropMicrobe(m, {190.0f, 0.0f});
    EXPECT_EQ(Game()->script_MicrobeController->List_Microbes().size(), 3u);
    ASSERT_TRUE(bench.FramesUntil([&] { return m->Owner()->Parent() == Bottle()->Owner(); }, 3.0f));
}

TEST_F(GymTest, RubbingNearTheToothBringsTheCreamAfterAFifthOfASecondAndEndsAfterAThird) {
    KnockEveryStone();
    BottleEveryMicrobe();
    // Far from the tooth nothing grows.
    Rub({260.0f, 0.0f}, 30);
    EXPECT_EQ(Cream()->Progress(), 0.0f);
    bench.MouseUp(At(Leaf()->Owner()));
    ASSERT_TRUE(bench.FramesUntil([this] { return Resting(Leaf()); }, 3.0f)) << "it goes back, not away";
    // Near it: 10 a second of rubbing.
    Rub({0.0f, 0.0f}, 0);
    EXPECT_EQ(Cream()->Progress(), 0.0f) << "not yet within reach";
    int frames = 0, creamAt = 0;
    while (!Cream()->IsGrowComplete() && frames < 120) {
        RubOnce(frames++);
        if (!creamAt && Cream()->IsHideLeafs()) creamAt = frames;
    }
    EXPECT_NEAR(static_cast<float>(creamAt) / 60.0f, 0.2f, 0.04f) << "the cream comes";
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.3f, 0.04f) << "and has gone";
    EXPECT_NEAR(Cream()->Owner()->LocalScale().x, 1.0f, 1e-5f);
    bench.MouseUp(At(Leaf()->Owner()));
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Step() == STEP::done; }, 4.0f));
}

// On a phone the system may take the finger away in the middle of a drag.
class GymHandheldTest : public GymTest {
protected:
    GymHandheldTest() : GymTest(1280, 720, true) {}
};

TEST_F(GymHandheldTest, AMicrobeWhoseTouchIsTakenAwayFliesBackToItsPlace) {
    KnockEveryStone();
    Gym_Microbe* m = Game()->script_MicrobeController->List_Microbes().front();
    const Vec3 home = m->Owner()->Position();
    const Vec3 grip = m->selfAnim->WorldBounds().center;
    bench.FingerDown(3, At(grip));
    // Away from the bottle (it stands on the left).
    bench.FingerMove(3, At(Vec3{grip.x + 150.0f, grip.y + 160.0f, 0.0f}));
    ASSERT_GT((m->Owner()->Position() - home).Length(), 100.0f) << "it was carried";
    bench.FingerCancel(3);
    ASSERT_TRUE(bench.FramesUntil([&] { return (m->Owner()->Position() - home).Length() < 0.01f; }, 3.0f));
    // Back in its place it can be taken again.
    DropMicrobe(m, {0.0f, 0.0f});
    EXPECT_EQ(Game()->script_MicrobeController->List_Microbes().size(), 3u);
}

// On the widest screen the tools wait beyond the view's own edge, not only the layout's.
class GymWideTest : public GymTest {
protected:
    GymWideTest() : GymTest(1200, 540) {}
};

TEST_F(GymWideTest, TheToolsWaitOutOfSight) {
    const Camera* camera = Camera::Main();
    const float half = camera->OrthographicSize() * camera->Aspect();
    ASSERT_GT(half, UsefulFeatures::CameraSize().x / 2.0f + 100.0f);
    EXPECT_LE(Hammer()->selfSprite->WorldBounds().Max().x, -half + 0.5f);
    EXPECT_GE(Leaf()->selfSprite->WorldBounds().Min().x, half - 0.5f);
}

}  // namespace
