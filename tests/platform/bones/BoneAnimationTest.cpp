#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "platform/bones/BoneAnimationSystem.h"
#include "platform/bones/RigFixture.h"
#include "platform/render/DrawList.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// The test rig's clips run at 10 frames a second, so six 1/60 s steps are one clip frame.
constexpr int kStepsPerClipFrame = 6;

class BoneAnimationTest : public enginetest::EngineTest {
protected:
    void SetUp() override { anim = bonestest::MakeAnimation(); }

    int Clip(const char* name) const { return anim->FindClip(name); }
    Bone& B(const char* name) { return *anim->GetBone(anim->FindBone(name)); }
    GameObject& T(const char* name) { return *B(name).Transform(); }
    TextureRef Face(const char* texture) const {
        const auto& atlas = *anim->Atlases()[0];
        return {0, atlas.GetTextureIndex(atlas.GetTextureId(texture))};
    }
    TextureRef Fruit(const char* texture) const {
        const auto& atlas = *anim->Atlases()[1];
        return {1, atlas.GetTextureIndex(atlas.GetTextureId(texture))};
    }
    // Steps until the clip has moved `frames` frames past its start frame (the start frame itself
    // shows in the frame the clip was started).
    void StepClipFrames(float frames) { StepFrames(1 + static_cast<int>(frames * kStepsPerClipFrame + 0.5f)); }

    // Records "clip:tag" of every event from now on.
    void RecordTags() {
        auto tags = std::make_shared<std::vector<std::string>>();
        anim->AddEventListener([tags](const BoneEvent& e) { tags->push_back(e.clip + ":" + e.tag); });
        recorded_ = tags;
    }
    const std::vector<std::string>& Tags() const { return *recorded_; }

    BoneAnimation* anim = nullptr;

private:
    std::shared_ptr<std::vector<std::string>> recorded_;
};

// --- How clips combine ---

TEST_F(BoneAnimationTest, TheLaterStartedClipWinsOnAChannelBothKey) {
    anim->Play(Clip("Walk"));
    StepClipFrames(1);  // Walk at frame 1: Body 2 up, Hand turned 9 degrees
    EXPECT_NEAR(T("Body").LocalPosition().y, 2.0f, 1e-3f);

    anim->Play(Clip("Jump"));  // starts at frame 0, where Jump holds Body at 0
    StepFrames(1);
    EXPECT_NEAR(T("Body").LocalPosition().y, 0.0f, 1e-4f);
    // Jump does not key the hand, so Walk still drives it.
    EXPECT_NEAR(T("Hand").LocalEulerAngles().z, anim->Frame(Clip("Walk")) * 9.0f, 1e-3f);

    StepFrames(2 * kStepsPerClipFrame);
    EXPECT_NEAR(T("Body").LocalPosition().y, 50.0f, 1e-2f);  // Jump at frame 2 of 4

    anim->Play(Clip("Walk"));  // started again: now the later one
    StepFrames(1);
    const float walkFrame = anim->Frame(Clip("Walk"));
    const float walkY = walkFrame <= 5 ? walkFrame * 2.0f : (10.0f - walkFrame) * 2.0f;
    EXPECT_NEAR(T("Body").LocalPosition().y, walkY, 1e-3f);
}

TEST_F(BoneAnimationTest, WhatNoPlayingClipKeysStaysWhereGameCodePutIt) {
    T("Eye").SetLocalPosition({5, 60, 0});
    B("Eye").SetColor({0, 1, 0, 1});
    B("Mouth").SetVisible(false);
    anim->Play(Clip("Walk"));
    StepFrames(40);
    EXPECT_EQ(T("Eye").LocalPosition(), (Vec3{5, 60, 0}));
    EXPECT_EQ(B("Eye").Color(), (Rgba{0, 1, 0, 1}));
    EXPECT_FALSE(B("Mouth").Visible());
    // A keyed channel belongs to the clip: a hand-made move of Body is overwritten.
    T("Body").SetLocalPosition({30, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(T("Body").LocalPosition().x, 0.0f, 1e-5f);
}

TEST_F(BoneAnimationTest, CrossFadeBlendsFromThePoseShownThenStopsTheClipsItReplaces) {
    anim->Play(Clip("Walk"));
    StepClipFrames(2);
    anim->SetSpeed(Clip("Jump"), 0.25f);  // 1.6 s long
    anim->CrossFade(Clip("Jump"), 1.0f);
    StepFrames(1 + 12);  // 0.2 s into the fade
    const float y = T("Body").LocalPosition().y;
    const float walkY = (anim->Frame(Clip("Walk"))) * 2.0f;
    const float jumpY = anim->Frame(Clip("Jump")) * 25.0f;
    EXPECT_GT(y, walkY + 0.1f);  // on its way from Walk's pose ...
    EXPECT_LT(y, jumpY - 1.0f);  // ... to Jump's
    EXPECT_TRUE(anim->IsPlaying(Clip("Walk")));
    StepFrames(50);  // past the fade
    EXPECT_FALSE(anim->IsPlaying(Clip("Walk")));
    EXPECT_TRUE(anim->IsPlaying(Clip("Jump")));
    EXPECT_NEAR(T("Body").LocalPosition().y, anim->Frame(Clip("Jump")) * 25.0f, 1e-2f);
}

TEST_F(BoneAnimationTest, CrossFadeLeavesClipsOnOtherBonesPlaying) {
    anim->Play(Clip("Blink"));
    anim->Play(Clip("Walk"));
    anim->CrossFade(Clip("Jump"), 0.1f);
    StepFrames(12);
    EXPECT_FALSE(anim->IsPlaying(Clip("Walk")));  // shares Body with Jump
    EXPECT_TRUE(anim->IsPlaying(Clip("Blink")));  // keys only the eye
}

// --- Play states ---

TEST_F(BoneAnimationTest, AOnceClipEndsOnItsLastFrameAndKeepsThePose) {
    const int jump = Clip("Jump");
    anim->Play(jump);
    StepFrames(1 + 20);
    EXPECT_TRUE(anim->IsPlaying(jump));
    StepFrames(6);
    EXPECT_FALSE(anim->IsPlaying(jump));
    EXPECT_FLOAT_EQ(anim->Frame(jump), 4.0f);
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 100.0f);
    EXPECT_EQ(B("Body").Depth(), 9);
    StepFrames(30);
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 100.0f);

    // Played again it starts over.
    anim->Play(jump);
    StepFrames(1);
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 0.0f);
}

TEST_F(BoneAnimationTest, StopHoldsThePoseAndPlayFromStartsAtTheGivenFrame) {
    const int jump = Clip("Jump");
    anim->PlayFrom(jump, 2.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 50.0f);
    anim->Stop(jump);
    StepFrames(10);
    EXPECT_FALSE(anim->IsPlaying(jump));
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(anim->Frame(jump), 2.0f);
}

TEST_F(BoneAnimationTest, NegativeSpeedRunsBackwardsFromTheEnd) {
    const int jump = Clip("Jump");
    anim->SetSpeed(jump, -2.0f);
    anim->PlayFrom(jump, 4.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 100.0f);
    StepFrames(6);  // 0.1 s at twice the rate: two frames back
    EXPECT_NEAR(anim->Frame(jump), 2.0f, 1e-4f);
    StepFrames(7);
    EXPECT_FALSE(anim->IsPlaying(jump));
    EXPECT_FLOAT_EQ(anim->Frame(jump), 0.0f);
    EXPECT_FLOAT_EQ(T("Body").LocalPosition().y, 0.0f);
}

TEST_F(BoneAnimationTest, PlayStateReadsInFramesFractionsAndFractionPerSecond) {
    const int walk = Clip("Walk");
    EXPECT_FLOAT_EQ(anim->Length(walk), 10.0f);
    anim->SetSpeed(walk, 2.0f);
    EXPECT_FLOAT_EQ(anim->NormalizedSpeed(walk), 2.0f);  // a 1 s clip at twice the rate
    anim->SetNormalizedTime(walk, 0.25f);
    EXPECT_FLOAT_EQ(anim->Frame(walk), 2.5f);
    EXPECT_FLOAT_EQ(anim->NormalizedTime(walk), 0.25f);
    anim->SetFrame(walk, 99.0f);  // clamped to the clip
    EXPECT_FLOAT_EQ(anim->Frame(walk), 10.0f);
    // Out-of-range clips read as nothing and change nothing.
    EXPECT_FALSE(anim->Play(99));
    EXPECT_FALSE(anim->IsPlaying(-1));
    EXPECT_FLOAT_EQ(anim->Length(42), 0.0f);
    EXPECT_FALSE(anim->Play("NoSuchClip"));
}

TEST_F(BoneAnimationTest, LoopAndPingPongWrapAtTheirEnds) {
    const int walk = Clip("Walk"), swing = Clip("Swing");
    anim->Play(walk);
    anim->Play(swing);
    StepFrames(1 + 60 + 30);  // Walk: 1.5 passes; Swing (0.4 s a way): 3.75 ways
    EXPECT_TRUE(anim->IsPlaying(walk));
    EXPECT_NEAR(anim->Frame(walk), 5.0f, 1e-3f);
    EXPECT_NEAR(anim->Frame(swing), 1.0f, 1e-3f);  // on its way back for the fourth time
    EXPECT_NEAR(T("Hand").LocalPosition().x, 110.0f, 1e-2f);
}

// --- User trigger events ---

TEST_F(BoneAnimationTest, EventsFireOncePerPassInOrder) {
    RecordTags();
    anim->Play(Clip("Jump"));
    StepFrames(60);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Jump:OnJumpUp", "Jump:OnJumpDown"}));
}

TEST_F(BoneAnimationTest, WrappingClipsRaiseTheirEventsOnEveryPassButNeverTwiceAtATurn) {
    struct Case {
        const char* clip;
        int steps;
        std::size_t expected;
    };
    const Case cases[] = {
        {"Walk", 1 + 180, 3},   // OnStep at frame 5 of every 1 s loop
        {"Swing", 1 + 126, 3},  // OnTurn at frame 4, reached at 0.4 s, 1.2 s, 2.0 s
        {"Hold", 1 + 120, 1},   // clamps at its end and keeps playing
    };
    for (const Case& c : cases) {
        GameObject::Destroy(anim->Owner());
        anim = bonestest::MakeAnimation();
        RecordTags();
        anim->Play(Clip(c.clip));
        StepFrames(c.steps);
        EXPECT_EQ(Tags().size(), c.expected) << c.clip;
    }
    EXPECT_TRUE(anim->IsPlaying(Clip("Hold")));
}

TEST_F(BoneAnimationTest, BackwardsTheEndEventFiresFirst) {
    RecordTags();
    anim->SetSpeed(Clip("Jump"), -1.0f);
    anim->PlayFrom(Clip("Jump"), 4.0f);
    StepFrames(60);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Jump:OnJumpDown", "Jump:OnJumpUp"}));
}

TEST_F(BoneAnimationTest, AListenerMayPlayAnotherClipFromTheCallback) {
    anim->AddEventListener([this](const BoneEvent& e) {
        if (e.tag == "OnJumpDown") e.animation->Play(Clip("Walk"));
    });
    anim->Play(Clip("Jump"));
    StepFrames(30);
    EXPECT_TRUE(anim->IsPlaying(Clip("Walk")));
    const float f = anim->Frame(Clip("Walk"));
    StepFrames(6);
    EXPECT_NEAR(anim->Frame(Clip("Walk")) - f, 1.0f, 1e-3f);
}

TEST_F(BoneAnimationTest, AListenerMayDestroyTheObjectAndTheRestOfTheDrainIsDropped) {
    int laterListener = 0;
    const Ref<BoneAnimation> ref(anim);
    anim->AddEventListener([](const BoneEvent& e) { GameObject::Destroy(e.animation->Owner()); });
    anim->AddEventListener([&](const BoneEvent&) { ++laterListener; });
    anim->Play(Clip("Jump"));  // two events; the first already destroys
    StepFrames(60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(laterListener, 0);
    EXPECT_EQ(Eng().System<BoneAnimationSystem>().Count(), 0u);
}

TEST_F(BoneAnimationTest, ListenersMayRemoveThemselvesAndGuardedOnesDieWithTheirGuard) {
    int once = 0, always = 0, guarded = 0;
    BoneAnimation::ListenerId self = 0;
    self = anim->AddEventListener([&](const BoneEvent& e) {
        ++once;
        e.animation->RemoveEventListener(self);
    });
    anim->AddEventListener([&](const BoneEvent&) { ++always; });
    GameObject* watcher = GameObject::Create("Watcher");
    auto* guard = watcher->AddComponent<Component>();
    anim->AddEventListener([&](const BoneEvent&) { ++guarded; }, guard);
    GameObject::Destroy(watcher);
    anim->Play(Clip("Jump"));
    StepFrames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(guarded, 0);
}

// --- Pictures ---

TEST_F(BoneAnimationTest, ASwapActsEverywhereUntilRestored) {
    const int eye = anim->FindBone("Eye");
    EXPECT_TRUE(anim->ReplaceTexture(eye, Face("eye"), Face("eye_female")));
    EXPECT_EQ(B("Eye").Texture(), Face("eye_female"));
    anim->SetToRestPose();
    EXPECT_EQ(B("Eye").Texture(), Face("eye_female"));
    anim->RestoreTexture(eye);
    EXPECT_EQ(B("Eye").Texture(), Face("eye"));
    // A swap of a picture the bone does not show changes nothing; swaps chain in order.
    anim->ReplaceTexture(eye, Face("mouth_a"), Face("mouth_b"));
    EXPECT_EQ(B("Eye").Texture(), Face("eye"));
    anim->ReplaceTexture(eye, Face("eye"), Face("eye_female"));
    anim->ReplaceTexture(eye, Face("eye_female"), Fruit("apple"));
    EXPECT_EQ(B("Eye").Texture(), Fruit("apple"));
    EXPECT_EQ(B("Eye").MaterialIndex(), 1);
    // Invalid pictures or bones are refused.
    EXPECT_FALSE(anim->ReplaceTexture(eye, Face("eye"), {0, 999}));
    EXPECT_FALSE(anim->ReplaceTexture(99, Face("eye"), Face("eye_female")));
}

TEST_F(BoneAnimationTest, AClipScopedSwapActsOnlyWhereThatClipKeysThePicture) {
    const int mouth = anim->FindBone("Mouth"), talk = Clip("Talk");
    anim->ReplaceTexture(mouth, Face("mouth_b"), Face("mouth_c"), talk);
    anim->ReplaceTexture(mouth, Face("mouth_a"), Face("eye"), Clip("Walk"));  // Walk keys no mouth
    EXPECT_EQ(B("Mouth").Texture(), Face("mouth_a"));                        // at rest
    anim->PlayFrom(talk, 1.0f);
    StepFrames(1);
    EXPECT_EQ(B("Mouth").Texture(), Face("mouth_c"));
    EXPECT_EQ(anim->FirstKeyedTexture(talk, mouth), Face("mouth_a"));

    anim->RestoreTexture(mouth, talk);
    EXPECT_EQ(B("Mouth").Texture(), Face("mouth_b"));
    // A swap everywhere made after the restore acts within the clip again.
    anim->ReplaceTexture(mouth, Face("mouth_b"), Face("eye_female"));
    EXPECT_EQ(B("Mouth").Texture(), Face("eye_female"));
}

TEST_F(BoneAnimationTest, RestoringWithinAClipLeavesEarlierSwapsElsewhere) {
    const int mouth = anim->FindBone("Mouth"), talk = Clip("Talk");
    anim->ReplaceTexture(mouth, Face("mouth_a"), Face("mouth_c"));
    anim->RestoreTexture(mouth, talk);
    EXPECT_EQ(B("Mouth").Texture(), Face("mouth_c"));  // at rest the swap still holds
    EXPECT_EQ(anim->FirstKeyedTexture(talk, mouth), Face("mouth_a"));
    EXPECT_EQ(anim->FirstKeyedTexture(Clip("Walk"), mouth), Face("mouth_c"));  // no key there: the rest picture
}

TEST_F(BoneAnimationTest, KeyedDepthsCanBeRewrittenForTheAnimation) {
    const int body = anim->FindBone("Body"), jump = Clip("Jump");
    EXPECT_FALSE(anim->SetKeyedDepth(Clip("Walk"), body, 3));  // Walk keys no depth of Body
    EXPECT_TRUE(anim->SetKeyedDepth(jump, body, 3));
    anim->Play(jump);
    StepFrames(60);
    EXPECT_EQ(B("Body").Depth(), 3);  // both of Jump's depth keys read 3
    // Another animation of the same rig keeps the rig's depths.
    BoneAnimation* other = bonestest::MakeAnimation("Other");
    other->Play(jump);
    StepFrames(60);
    EXPECT_EQ(other->GetBone(body)->Depth(), 9);
}

// --- Drawing ---

struct Quad {
    float minX, minY, maxX, maxY;
    Rgba8 colour;
};

std::vector<Quad> Quads(const BoneAnimation& anim, std::size_t* commands = nullptr) {
    DrawList list;
    anim.Submit(list);
    if (commands) *commands = list.Commands().size();
    std::vector<Quad> out;
    const auto& v = list.Vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        Quad q{v[i].x, v[i].y, v[i].x, v[i].y, v[i].color};
        for (std::size_t k = i; k < i + 4; ++k) {
            q.minX = std::min(q.minX, v[k].x);
            q.maxX = std::max(q.maxX, v[k].x);
            q.minY = std::min(q.minY, v[k].y);
            q.maxY = std::max(q.maxY, v[k].y);
        }
        out.push_back(q);
    }
    return out;
}

TEST_F(BoneAnimationTest, BonesDrawInDepthOrderAndEmptyPicturesDrawNothing) {
    anim->RebuildNow();
    std::size_t commands = 0;
    auto quads = Quads(*anim, &commands);
    ASSERT_EQ(quads.size(), 4u);  // Skin1 shows "_EmptyTexture"
    EXPECT_EQ(commands, 1u);      // one material, one mesh
    EXPECT_FLOAT_EQ(quads[0].minX, 100.0f);  // Hand, depth 1
    EXPECT_FLOAT_EQ(quads[1].maxY, 120.0f);  // Body, depth 5
    EXPECT_FLOAT_EQ(quads[3].minY, 15.0f);   // Mouth, depth 7

    B("Eye").SetDepth(0);
    anim->RebuildNow();
    quads = Quads(*anim);
    EXPECT_FLOAT_EQ(quads[0].minY, 40.0f);  // the eye now behind everything

    // A picture from another atlas starts a second mesh.
    anim->ReplaceTexture(anim->FindBone("Skin1"), Face("_EmptyTexture"), Fruit("apple"));
    anim->RebuildNow();
    quads = Quads(*anim, &commands);
    EXPECT_EQ(quads.size(), 5u);
    EXPECT_EQ(commands, 2u);
}

TEST_F(BoneAnimationTest, InactiveBonesHideTheirChildrenInvisibleOnesOnlyThemselves) {
    B("Body").SetVisible(false);
    anim->RebuildNow();
    EXPECT_EQ(Quads(*anim).size(), 3u);  // eye, mouth, hand
    B("Body").SetVisible(true);
    B("Body").SetActive(false);
    anim->RebuildNow();
    EXPECT_EQ(Quads(*anim).size(), 1u);  // the hand alone
}

TEST_F(BoneAnimationTest, BoundsCoverWhatIsDrawnInWorldAndLocalSpace) {
    anim->Owner()->SetPosition({10, 0, 0});
    anim->Owner()->SetLocalScale({2, 2, 1});
    anim->RebuildNow();
    const Bounds local = anim->LocalBounds();
    EXPECT_NEAR(local.Min().x, -50.0f, 1e-3f);
    EXPECT_NEAR(local.Max().x, 130.0f, 1e-3f);
    EXPECT_NEAR(local.Min().y, -15.0f, 1e-3f);
    EXPECT_NEAR(local.Max().y, 120.0f, 1e-3f);
    const Bounds world = anim->WorldBounds();
    EXPECT_NEAR(world.Min().x, -90.0f, 1e-3f);
    EXPECT_NEAR(world.Max().x, 270.0f, 1e-3f);
    EXPECT_NEAR(world.Max().y, 240.0f, 1e-3f);

    // A mirrored picture (negative sprite scale) turns about the bone.
    B("Hand").Sprite().scale = {-1, 1};
    anim->RebuildNow();
    EXPECT_NEAR(anim->LocalBounds().Max().x, 100.0f, 1e-3f);
    EXPECT_NEAR(anim->LocalBounds().Min().x, -50.0f, 1e-3f);

    // One bone's picture on its own: the mirrored hand, then nothing once a parent is off.
    const auto hand = anim->BoneWorldBounds(anim->FindBone("Hand"));
    ASSERT_TRUE(hand.has_value());
    EXPECT_NEAR(hand->Min().x, 10.0f + 2.0f * 70.0f, 1e-3f);
    EXPECT_NEAR(hand->Max().x, 10.0f + 2.0f * 100.0f, 1e-3f);
    EXPECT_NEAR(hand->Min().y, -30.0f, 1e-3f);
    EXPECT_NEAR(hand->Max().y, 30.0f, 1e-3f);
    EXPECT_FALSE(anim->BoneWorldBounds(-1).has_value());

    B("Root").SetActive(false);
    anim->RebuildNow();
    EXPECT_FALSE(anim->BoneWorldBounds(anim->FindBone("Hand")).has_value());
    EXPECT_EQ(anim->WorldBounds().Size(), (Vec3{0, 0, 0}));
    EXPECT_EQ(anim->WorldBounds().center, (Vec3{10, 0, 0}));
}

// A layout scales a tooth and measures it again in the same frame: the bounds follow a move or a
// scale of the object, of a parent or of a bone at once, without waiting for the next frame.
TEST_F(BoneAnimationTest, BoundsFollowAMoveOrScaleWithinTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    anim->Owner()->SetParent(parent);
    StepFrames(1);
    const Bounds before = anim->WorldBounds();
    anim->Owner()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(anim->WorldBounds().Size().x, 0.5f * before.Size().x, 1e-3f);
    EXPECT_NEAR(anim->WorldBounds().Size().y, 0.5f * before.Size().y, 1e-3f);

    const Vec3 centre = anim->WorldBounds().center;
    parent->SetPosition({200, 0, 0});
    EXPECT_NEAR(anim->WorldBounds().center.x, centre.x + 200.0f, 1e-3f);

    const float right = anim->LocalBounds().Max().x;
    const Vec3 hand = T("Hand").LocalPosition();
    T("Hand").SetLocalPosition({hand.x + 40.0f, hand.y, hand.z});
    EXPECT_NEAR(anim->LocalBounds().Max().x, right + 40.0f, 1e-3f);
}

TEST_F(BoneAnimationTest, OverallColourTimesBoneColourTintsTheVertices) {
    anim->SetColor({1, 1, 1, 0.5f});
    B("Eye").SetColor({1, 0, 0, 1});
    anim->RebuildNow();
    const auto quads = Quads(*anim);
    EXPECT_EQ(quads[2].colour, (Rgba8{255, 0, 0, 128}));  // the eye
    EXPECT_EQ(quads[1].colour, (Rgba8{255, 255, 255, 128}));
    anim->SetTweenColor({1, 1, 1, 0});
    EXPECT_TRUE(Quads(*anim).empty());
}

TEST_F(BoneAnimationTest, RebuildNowShowsSwapsAndPlaysAtOnce) {
    anim->RebuildNow();
    anim->ReplaceTexture(anim->FindBone("Mouth"), Face("mouth_a"), Face("mouth_c"));
    anim->PlayFrom(Clip("Jump"), 2.0f);
    anim->RebuildNow();
    DrawList list;
    anim->Submit(list);
    const auto& v = list.Vertices();
    // Jump keys Body's depth to 9 from frame 2, so the quads run hand, eye, mouth, body.
    EXPECT_FLOAT_EQ(v[8].v, 50.0f / 256.0f);  // the mouth quad samples mouth_c
    EXPECT_NEAR(anim->WorldBounds().Max().y, 170.0f, 1e-3f);  // Body lifted to 50
}

TEST_F(BoneAnimationTest, MaterialsComeOnePerAtlasAndCanBeSwapped) {
    auto materials = anim->Materials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->mainTexture->Name(), "face");
    EXPECT_LE(materials[0]->mainTexture->Width(), 32);  // a placeholder
    auto real = std::make_shared<Material>();
    real->mainTexture = Texture::Solid(256, 256, 0xffffffffu, "face");
    anim->SwapMaterial(materials[0], real);
    anim->RebuildNow();
    DrawList list;
    anim->Submit(list);
    ASSERT_FALSE(list.Commands().empty());
    EXPECT_EQ(list.Commands()[0].texture, real->mainTexture.get());
}

TEST_F(BoneAnimationTest, ANewRigReplacesTheBoneObjects) {
    Bone* oldBody = &B("Body");
    const Ref<GameObject> oldObject(oldBody->Transform());
    anim->SetData(bonestest::TestRig(), BoneAnimation::MaterialSource::Placeholder);
    EXPECT_FALSE(oldObject);
    StepFrames(1);
    EXPECT_EQ(anim->Owner()->ChildCount(), 1u);  // the new Root alone
    EXPECT_FALSE(anim->SetData(nullptr));
    EXPECT_EQ(anim->BoneCount(), 6);
}

// --- Determinism ---

// FNV-1a over the bits of every bone's local pose, picture, depth, colour and visibility.
std::uint64_t PoseHash(BoneAnimation& anim, std::uint64_t h) {
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    };
    for (int i = 0; i < anim.BoneCount(); ++i) {
        const Bone& b = *anim.GetBone(i);
        const Vec3 p = b.Transform()->LocalPosition(), r = b.Transform()->LocalEulerAngles(), s = b.Transform()->LocalScale();
        const float values[] = {p.x, p.y, r.z, s.x, s.y, b.Color().r, b.Color().g, b.Color().b, b.Color().a};
        mix(values, sizeof values);
        const int ints[] = {b.Texture().atlas, b.Texture().texture, b.Depth(), b.Visible() ? 1 : 0};
        mix(ints, sizeof ints);
    }
    return h;
}

TEST_F(BoneAnimationTest, AFixedStepRunGivesTheSamePosesEveryTime) {
    std::uint64_t h = 14695981039346656037ull;
    anim->Play(Clip("Walk"));
    anim->Play(Clip("Swing"));
    for (int step = 0; step < 600; ++step) {
        if (step % 90 == 0) anim->Play(Clip("Blink"));
        if (step == 200) anim->CrossFade(Clip("Jump"), 0.3f);
        if (step == 400) anim->Play(Clip("Walk"));
        StepFrames(1);
        h = PoseHash(*anim, h);
    }
    EXPECT_EQ(h, 0xb0a54302a78c6b48ull) << std::hex << h;
}

}  // namespace
