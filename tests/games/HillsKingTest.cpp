#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/GameScenes.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "games/HillsKing/HillsKing_General.h"
#include "games/HillsKing/HillsKing_Hands.h"
#include "games/HillsKing/HillsKing_Microbe.h"
#include "games/HillsKing/HillsKing_MicrobeController.h"
#include "games/GameFixture.h"
#include "input/TouchableObjectController.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using enginetest::Bench;
using HAND = HillsKing_Hands::HAND_TYPE;
using MSTATE = HillsKing_Microbe::STATE;

namespace {

TEST(HillsKingPaths, NearerPathsCarryBiggerFasterMicrobes) {
    struct Row {
        float z, scale, speed;
    };
    // Each 5 units of z towards the viewer (more negative) adds 0.1 to the scale and 0.05 to the
    // speed: -5 gives 0.5 and 0.1, -10 gives 0.6 and 0.15.
    for (const Row& r : {Row{-5.0f, 0.5f, 0.1f}, Row{-10.0f, 0.6f, 0.15f}, Row{-15.0f, 0.7f, 0.2f}}) {
        EXPECT_NEAR(HillsKing_MicrobeController::PathScale(r.z), r.scale, 1e-5f) << r.z;
        EXPECT_NEAR(HillsKing_MicrobeController::PathSpeed(r.z), r.speed, 1e-5f) << r.z;
    }
}

// The whole program on the "HillsKing" scene, tapped with the mouse.
class HillsKingTest : public gamestest::GameTest<HillsKing_General> {
protected:
    // The controller starts in the first frame.
    HillsKingTest() : GameTest({.seed = 19, .frames = 1}) {}

    HillsKing_MicrobeController* Microbes() const { return Game()->script_HillsKing_MicrobeController.Get(); }
    Teeth_General* Tooth() const { return Game()->script_Teeth_General.Get(); }
    Teeth_Skin* Skin() const { return Tooth()->script_Teeth_Skin.Get(); }
    HillsKing_Hands* Hand(HAND side) const {
        for (const auto& h : Game()->list_Hands) {
            if (h && h->HandType() == side) return h.Get();
        }
        return nullptr;
    }
    HillsKing_Microbe* FirstWith(MSTATE state) const {
        for (HillsKing_Microbe* m : Microbes()->List_Microbe()) {
            if (m->CurrentState() == state) return m;
        }
        return nullptr;
    }
    // A puff shows for a moment after every shot.
    static float PuffAlpha(const HillsKing_Hands* hand) { return hand->script_Puf->spritePuf->Color().a; }
    Vec2 At(const HillsKing_Microbe* m) const { return bench.ToScreen(m->BonePosition("Body")); }

};

TEST_F(HillsKingTest, TheCowboyLandsOnTheHilltopDrawsBothRevolversAndOnlyThenMicrobesCome) {
    ASSERT_TRUE(Tooth());
    EXPECT_EQ(Skin()->CurrentSuit(), Teeth_Skin::SUITS_TYPE::cowboy);
    // The landing squashes it a little.
    EXPECT_NEAR(Skin()->Owner()->LocalScale().x, HillsKing_General::kTeethScale, 0.03f);
    ASSERT_EQ(Game()->list_Hands.size(), 2u);
    EXPECT_LT(Hand(HAND::right)->Owner()->LocalScale().x, 0.0f) << "the right hand is mirrored";
    EXPECT_FALSE(Hand(HAND::left)->IsGunShown()) << "holstered at first";
    ASSERT_TRUE(bench.FramesUntil([this] { return Hand(HAND::left)->IsGunShown() && Hand(HAND::right)->IsGunShown(); }, 6.0f));
    EXPECT_NEAR(Tooth()->Owner()->Position().y, HillsKing_General::kTeethLandY, 1.0f);
    // Read in the very frame in which both revolvers are first seen drawn, so a microbe generated
    // any earlier would show up here.
    EXPECT_EQ(Microbes()->microbeGenerationCount, 0) << "none before the hands are back at rest";
    ASSERT_TRUE(bench.FramesUntil([this] { return Microbes()->microbeGenerationCount > 0; }, 3.0f));
}

TEST_F(HillsKingTest, ATapOnAWalkingMicrobeFiresTheHandOnItsSideAndBurstsIt) {
    // One that has walked into the view: a finger cannot reach it before.
    ASSERT_TRUE(bench.FramesUntil([this] {
        const HillsKing_Microbe* m = FirstWith(MSTATE::move);
        return m && std::fabs(m->BonePosition("Body").x) < 600.0f;
    }, 10.0f));
    HillsKing_Microbe* m = FirstWith(MSTATE::move);
    const HAND side = Game()->ShootingHand(m->Owner()->Position().x);
    const HAND other = side == HAND::left ? HAND::right : HAND::left;
    const std::size_t before = Microbes()->List_Microbe().size();
    bench.Click(At(m));
    EXPECT_EQ(m->CurrentState(), MSTATE::idle) << "it stops at once";
    EXPECT_FALSE(m->Owner()->ActiveSelf()) << "back in its pool";
    EXPECT_EQ(Microbes()->List_Microbe().size(), before - 1);
    EXPECT_GT(PuffAlpha(Hand(side)), 0.0f) << "the hand on its side fired";
    EXPECT_EQ(PuffAlpha(Hand(other)), 0.0f) << "the other one did not";
    // A burst flies where it was; the pool takes it back when it has faded.
    auto* pool = Microbes()->script_ExplosionObjectPoolControllerList.Get();
    std::vector<HillsKing_Burst*> bursts = pool->Owner()->GetComponentsInChildren<HillsKing_Burst>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts[0]->Owner()->ActiveSelf());
    bench.Seconds(1.0f);
    EXPECT_FALSE(bursts[0]->Owner()->ActiveSelf());
}

TEST_F(HillsKingTest, TheHandChoiceTapsOnTheToothAndTheStopSearch) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Hand(HAND::left)->IsGunShown(); }, 6.0f));
    const float x = Tooth()->Owner()->Position().x;
    // The tooth's own x is the boundary and belongs to the right hand; half a unit less already
    // gives the left.
    EXPECT_EQ(Game()->ShootingHand(x), HAND::right) << "straight below the tooth: the right hand";
    EXPECT_EQ(Game()->ShootingHand(x - 0.5f), HAND::left);
    // A tap on the tooth tickles it and fires nothing.
    bench.Frames(90);
    bench.Click(bench.ToScreen(Skin()->selfAnim.Get()->WorldBounds().center));
    EXPECT_EQ(PuffAlpha(Hand(HAND::left)), 0.0f);
    EXPECT_EQ(PuffAlpha(Hand(HAND::right)), 0.0f);

    // The stop search keeps 50 units between microbes on one path; with no room left it takes its
    // last draw and says so.
    HillsKing_MicrobeController* c = Microbes();
    c->maxMicrobeCount = 0;  // no more come on their own
    BezierCurve* path = c->list_PathCurve.front().Get();
    // Adds a bare microbe to the controller's list on the first path. The search is being tested
    // against its path and stop position, so it needs no walk.
    auto place = [&](float stop) {
        auto* m = GameObject::Create("Fake", c->Owner())->AddComponent<HillsKing_Microbe>();
        m->SetSelfPathCurve(path);
        m->SetStopPositionX(stop);
        c->list_Microbe.emplace_back(m);
    };
    // Drops microbes that had already come, so that only the placed stops count.
    c->list_Microbe.clear();
    place(0.0f);
    for (int i = 0; i < 200; ++i) {
        // With a stop at 0 and a reach of 100, the allowed results lie from 50 to 100 on either
        // side; many draws are made because one could land there by luck.
        const float stop = c->GetEndPositionX(path, 0.0f, 100.0f);
        EXPECT_GE(std::fabs(stop), 50.0f);
        EXPECT_LE(std::fabs(stop), 100.0f);
    }
    // Another path does not crowd this one.
    const float elsewhere = c->GetEndPositionX(c->list_PathCurve.back().Get(), 0.0f, 10.0f);
    EXPECT_LE(std::fabs(elsewhere), 10.0f);
    place(-50.0f);
    place(50.0f);
    Log::Clear();
    // Stops at -50, 0 and 50 leave no room within 60 of the centre: 25 is only 25 from two of
    // them, and 60 is 10 from the last. The log was cleared just before, so the message found
    // below comes from this call.
    const float crowded = c->GetEndPositionX(path, 0.0f, 60.0f);
    EXPECT_LE(std::fabs(crowded), 60.0f);
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "!!! watchdog_counter !!! = 3"));
}

// The road runs behind the tooth. A microbe that stopped there straight below the tooth was covered by
// it, a tap hit the tooth instead, and a thrower threw for ever: the game could never end. Every stop on
// the road keeps clear of the tooth's picture, and a tap on the microbe's middle shoots it.
TEST_F(HillsKingTest, AMicrobeStoppingOnTheRoadBehindTheToothStaysWhereATapReachesIt) {
    HillsKing_MicrobeController* c = Microbes();
    const BezierCurve* road = nullptr;
    for (const auto& p : c->list_PathCurve) {
        if (p && p->Owner()->Position().z > Tooth()->Owner()->Position().z) road = p.Get();
    }
    ASSERT_TRUE(road) << "one path runs behind the tooth";
    for (int i = 0; i < 300; ++i) {
        const float stop = c->GetEndPositionX(road, 10.0f, 220.0f, 170.0f);
        EXPECT_GE(std::fabs(stop - 10.0f), 170.0f);
        EXPECT_LE(std::fabs(stop - 10.0f), 320.0f);
    }

    int shotOnTheRoad = 0;
    for (int frame = 0; frame < 60 * 60 && shotOnTheRoad < 3; ++frame) {
        bench.Frames(1);
        const Bounds tooth = Skin()->selfAnim->WorldBounds();
        for (HillsKing_Microbe* m : c->List_Microbe()) {
            if (m->SelfPathCurve() != road || m->CurrentState() != MSTATE::stay) continue;
            const Vec3 body = m->BonePosition("Body");
            EXPECT_GE(std::fabs(m->StopPositionX() - Tooth()->Owner()->Position().x),
                      tooth.Size().x / 2.0f + HillsKing_MicrobeController::kClearOfTooth - 30.0f)
                << "stop " << m->StopPositionX();
            EXPECT_FALSE(body.x > tooth.Min().x && body.x < tooth.Max().x && body.y > tooth.Min().y && body.y < tooth.Max().y)
                << "its middle (" << body.x << ", " << body.y << ") lies under the tooth";
            bench.Click(At(m));
            EXPECT_EQ(m->CurrentState(), MSTATE::idle) << "a tap on its middle shoots it";
            ++shotOnTheRoad;
            break;
        }
    }
    EXPECT_EQ(shotOnTheRoad, 3) << "microbes stopped on the road and were shot there";
}

TEST_F(HillsKingTest, ALandingDirtBlobMakesTheToothDirtierAndPullAFace) {
    // Nobody taps: sooner or later a purple microbe throws.
    const int before = Skin()->CurrentDirtyDepth();
    // The wait ends in the first frame with a higher depth, so the next check can tell one step
    // from two.
    ASSERT_TRUE(bench.FramesUntil([&] { return Skin()->CurrentDirtyDepth() > before; }, 40.0f));
    EXPECT_EQ(Skin()->CurrentDirtyDepth(), before + 1) << "one step a blob";
    EXPECT_EQ(Skin()->CurrentEmotion(), Teeth_Skin::EMOTION_TYPE::agly);
    // The splat where it landed shows its own picture, not the atlas's placeholder (it waited
    // inactive inside the blob while the blob's pictures were swapped).
    const GameObject* splat = nullptr;
    // The splat is looked for among the scene's root objects, and inactive ones of the same name
    // are passed over.
    for (const auto& root : bench.Eng().ActiveScene().RootObjects()) {
        if (root->Name() == "smoke" && root->ActiveSelf()) splat = root.get();
    }
    ASSERT_TRUE(splat);
    const auto material = splat->GetComponent<AtlasSprite>()->GetSharedMaterial();
    ASSERT_TRUE(material && material->mainTexture);
    EXPECT_GT(material->mainTexture->Width(), Texture::kPlaceholderSide);
}

TEST_F(HillsKingTest, AChildTapsAllTwentyFiveMicrobesAndTheGameCompletesOnlyThen) {
    // Counts taps per path, whether or not they hit; the pointer serves only as a key.
    std::map<const BezierCurve*, int> perPath;
    int shot = 0;
    // At most 5400 frames, 90 seconds at 60 a second, so a game that never completes still ends
    // the loop.
    for (int frame = 0; frame < 60 * 90 && !Game()->IsGameComplete(); ++frame) {
        // A copy of this frame's list, since a successful click takes a microbe out of the
        // controller's own.
        const std::vector<HillsKing_Microbe*> live = Microbes()->List_Microbe();
        // Never two on one path stopping closer than 50 units.
        for (std::size_t i = 0; i < live.size(); ++i) {
            // With j below i each pair is compared once and no microbe with itself.
            for (std::size_t j = 0; j < i; ++j) {
                if (live[i]->SelfPathCurve() == live[j]->SelfPathCurve()) {
                    EXPECT_GE(std::fabs(live[i]->StopPositionX() - live[j]->StopPositionX()), 50.0f);
                }
            }
        }
        // The child taps a microbe once it is a little way up the hill.
        for (HillsKing_Microbe* m : live) {
            // Skips those still far out to the side or already disappearing; the break below
            // allows one tap a frame.
            if (std::fabs(m->Owner()->Position().x) > 700.0f || m->CurrentState() == MSTATE::disappear) continue;
            ++perPath[m->SelfPathCurve()];
            bench.Click(At(m));
            // A hit turns the microbe idle within the click itself, so a tap that misses is not
            // counted.
            if (m->CurrentState() == MSTATE::idle) ++shot;
            break;
        }
        if (Microbes()->microbeGenerationCount < Microbes()->maxMicrobeCount) {
            ASSERT_FALSE(Game()->IsGameComplete()) << "not before all have come";
        }
        bench.Frames(1);
    }
    EXPECT_EQ(Microbes()->microbeGenerationCount, 25);
    EXPECT_TRUE(Microbes()->List_Microbe().empty());
    EXPECT_GT(shot, 15) << "most were tapped away";
    EXPECT_GE(perPath.size(), 2u) << "they come along several paths";
    // The revolvers go back in the holsters, and then the game completes.
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->IsGameComplete(); }, 6.0f));
    // No frame runs between the wait and these checks, so both guns must already be away when
    // completion is reported.
    EXPECT_FALSE(Hand(HAND::left)->IsGunShown());
    EXPECT_FALSE(Hand(HAND::right)->IsGunShown());
}

// Nobody taps at all: never more than eight microbes stand on the hill, so the cowboy stays in view;
// one that is left alone throws or jumps a few times and then leaves by itself, so all 25 come,
// every one goes, and the game still ends. Left alone, about 18 once crowded the hill.
TEST_F(HillsKingTest, LeftAloneAtMostEightStandOnTheHillAndEachLeavesByItself) {
    const int cap = Microbes()->maxMicrobesOnHill;
    EXPECT_EQ(cap, 8);
    std::size_t most = 0;
    for (int frame = 0; frame < 60 * 150 && !Game()->IsGameComplete(); ++frame) {
        bench.Frames(1);
        const std::vector<HillsKing_Microbe*> live = Microbes()->List_Microbe();
        most = std::max(most, live.size());
        ASSERT_LE(live.size(), static_cast<std::size_t>(cap)) << "frame " << frame;
        for (const HillsKing_Microbe* m : live) {
            ASSERT_LE(m->throwCount, HillsKing_Microbe::kMaxThrows);
            ASSERT_LE(m->jumpCount, 4);
        }
    }
    EXPECT_EQ(most, static_cast<std::size_t>(cap)) << "the hill filled up to its cap";
    EXPECT_EQ(Microbes()->microbeGenerationCount, Microbes()->maxMicrobeCount);
    EXPECT_TRUE(Microbes()->List_Microbe().empty());
    EXPECT_TRUE(Game()->IsGameComplete());
}

// Nobody taps for half a minute: the microbes crowd below the cowboy, jump and throw, and not one
// of those drawn in front of it ever covers its eyes or its mouth, on the narrowest screen (4:3)
// and the widest (20:9).
class HillsKingFaceTest : public ::testing::TestWithParam<std::pair<int, int>> {};

// Joins the boxes of the eyes and mouth, skipping a bone that has none. The first box found
// replaces the default one, which would otherwise be mixed into the result.
Bounds FaceBounds(const BoneAnimation& anim) {
    Bounds face;
    bool any = false;
    for (const char* name : {"EyeL", "EyeR", "Mouth"}) {
        const std::optional<Bounds> b = anim.BoneWorldBounds(anim.FindBone(name));
        if (!b) continue;
        if (!any) face = *b;
        face.Encapsulate(*b);
        any = true;
    }
    return face;
}

// Compares x and y only, as depth is judged by the caller. Strict comparisons mean that touching
// edges do not overlap: 0 to 10 and 10 to 20 are apart.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

TEST_P(HillsKingFaceTest, NoMicrobeInFrontEverCoversTheCowboysFace) {
    RunState::Current().layout = {};
    Random::Seed(19);
    Bench bench(GetParam().first, GetParam().second);
    app::RegisterGameScenes(bench.Eng().Scenes());
    bench.Load(HillsKing_General::kSceneName);
    bench.Frames(1);
    auto* game = enginetest::InScene<HillsKing_General>();
    ASSERT_TRUE(game);
    const BoneAnimation* face = game->script_Teeth_General->script_Teeth_Skin->selfAnim.Get();
    ASSERT_TRUE(face);
    int crowdedFrames = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        bench.Frames(1);
        const Bounds f = FaceBounds(*face);
        const float toothZ = game->script_Teeth_General->Owner()->Position().z;
        bool crowded = false;
        for (HillsKing_Microbe* m : game->script_HillsKing_MicrobeController->List_Microbe()) {
            if (m->Owner()->Position().z >= toothZ) continue;  // behind the tooth: hidden by it
            const Bounds b = m->selfAnim->WorldBounds();
            crowded |= m->CurrentState() == MSTATE::stay && b.Min().x < f.Max().x && f.Min().x < b.Max().x;
            ASSERT_FALSE(Overlap(b, f)) << "frame " << frame << ": a microbe at (" << b.center.x << ", " << b.center.y
                                        << ") size (" << b.Size().x << ", " << b.Size().y << ") covers the face at ("
                                        << f.center.x << ", " << f.center.y << ")";
        }
        crowdedFrames += crowded;
    }
    EXPECT_GT(crowdedFrames, 60) << "microbes stood in front, right below the face, for a while";
}

// The pairs are width and height, and the generator names the runs "1024x768" and "1200x540".
INSTANTIATE_TEST_SUITE_P(Screens, HillsKingFaceTest, ::testing::Values(std::make_pair(1024, 768), std::make_pair(1200, 540)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
