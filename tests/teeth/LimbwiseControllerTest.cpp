/*
 * Runs the static helpers of LimbwiseController on a small animation and reads the outcome back
 * from its bones and clips. Each test starts from a new animation, changes it by bone, clip or
 * picture name, then looks at the picture, depth, frame or speed that results. A swap on a bone
 * shows at once, whereas edits to a clip's keys take effect through that clip, so those tests play
 * it and step frames first. Names that do not exist are tried throughout: lookups answer with null
 * or -1, and edits leave the animation as it was.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/bones/RigFixture.h"
#include "platform/core/Log.h"
#include "support/EngineTest.h"
#include "teeth/LimbwiseController.h"

namespace {

using engine::Log;
using engine::TextureRef;
using L = LimbwiseController;

class LimbwiseControllerTest : public enginetest::EngineTest {
protected:
    // The atlas order is fixed by the fixture rig: 0 is "face" and 1 is "fruits". The handles are
    // kept so tests can check that a bone uses that very atlas, not merely one of the same name.
    void SetUp() override {
        anim = bonestest::MakeAnimation();
        face = anim->Atlases()[0];
        fruits = anim->Atlases()[1];
    }
    // The name of the picture the bone shows now, "atlas/name".
    std::string Shown(const char* bone) const {
        // The bone has to exist, as the looked-up index is used without a check. The texture
        // reference holds two indices, first into the animation's atlases and then into that
        // atlas's textures.
        const TextureRef t = anim->GetBone(anim->FindBone(bone))->Texture();
        // A bone without a picture gives an empty string, which can't be mistaken for an
        // "atlas/name" pair.
        if (!t.Valid()) return "";
        const auto& atlas = *anim->Atlases()[static_cast<std::size_t>(t.atlas)];
        return atlas.Name() + "/" + atlas.Textures()[static_cast<std::size_t>(t.texture)].name;
    }

    engine::BoneAnimation* anim = nullptr;
    L::Atlas face, fruits;
};

TEST_F(LimbwiseControllerTest, BonesAreFoundByName) {
    EXPECT_EQ(L::GetBoneSourceID(anim, "Mouth"), 3);
    EXPECT_EQ(L::GetBoneSourceID(anim, "Nose"), -1);
    EXPECT_EQ(L::GetBone(anim, "Mouth")->Name(), "Mouth");
    EXPECT_EQ(L::GetBone(anim, "Nose"), nullptr);
    // A null animation is answered like a missing bone.
    EXPECT_EQ(L::GetBone(nullptr, "Mouth"), nullptr);

    // Visibility here is the bone's Active state, and the return value tells whether the bone was
    // found.
    EXPECT_TRUE(L::SetBoneVisible(anim, "Eye", false));
    EXPECT_FALSE(L::GetBone(anim, "Eye")->Active());
    EXPECT_FALSE(L::SetBoneVisible(anim, "Nose", true));
}

TEST_F(LimbwiseControllerTest, ABonesAtlasIsTheOneNamedLikeItsMaterialsTexture) {
    EXPECT_EQ(L::GetBoneAtlas(anim, "Mouth"), face);
    EXPECT_EQ(L::GetBoneAtlas(anim, "Root"), nullptr);  // shows no picture, so has no material
    EXPECT_EQ(L::GetBoneAtlas(anim, "Nose"), nullptr);
    // A material whose texture names no atlas of the animation, or none at all.
    auto odd = std::make_shared<engine::Material>();
    // The link from bone to atlas runs through the name of the material's main texture. Replacing
    // material 0 breaks that link although the bone's own texture reference has not changed.
    odd->mainTexture = engine::Texture::Solid(4, 4, 0, "somewhere_else");
    anim->SetMaterial(0, odd);
    EXPECT_EQ(L::GetBoneAtlas(anim, "Mouth"), nullptr);
    // A null material has to be tolerated and counts as no atlas.
    anim->SetMaterial(0, nullptr);
    EXPECT_EQ(L::GetBoneAtlas(anim, "Mouth"), nullptr);
}

TEST_F(LimbwiseControllerTest, ABonesTextureIsWhatTheFirstKeyOfClipZeroShows) {
    EXPECT_EQ(L::GetBoneTexture(anim, "Mouth"), "mouth_a");  // keyed by "Talk", clip 0
    EXPECT_EQ(L::GetBoneTexture(anim, "Body"), "body");      // not keyed there: its own picture
    // Changes the picture the lookup falls back on when clip 0 has no key for the bone.
    L::ChangeImages(anim, "Body", "body", "hand");
    EXPECT_EQ(L::GetBoneTexture(anim, "Body"), "hand");
    EXPECT_EQ(L::GetBoneTexture(anim, "Root"), std::nullopt);
    EXPECT_EQ(L::GetBoneTexture(anim, "Nose"), std::nullopt);
}

TEST_F(LimbwiseControllerTest, SwapsByNameWithinOrAcrossAtlases) {
    // With two names and no atlas, both are looked up in the atlas the bone uses now.
    L::ChangeImages(anim, "Eye", "eye", "eye_female");
    EXPECT_EQ(Shown("Eye"), "face/eye_female");
    L::ChangeImages(anim, fruits, "Skin1", "_EmptyTexture", "apple");
    EXPECT_EQ(Shown("Skin1"), "fruits/apple");
    // After a swap across atlases the bone's atlas is the new one, so a later swap by names alone
    // would search "fruits".
    EXPECT_EQ(L::GetBoneAtlas(anim, "Skin1"), fruits);
    L::ChangeImages(anim, face, face, "Hand", "hand", "body");
    EXPECT_EQ(Shown("Hand"), "face/body");
    // By ids, in the bone's own atlas.
    L::ChangeImages(anim, "Mouth", face->GetTextureId("mouth_a"), face->GetTextureId("mouth_c"), true);
    EXPECT_EQ(Shown("Mouth"), "face/mouth_c");
}

TEST_F(LimbwiseControllerTest, AnAtlasNewToTheAnimationIsAddedWithAMaterial) {
    std::string error;
    auto extra = engine::TextureAtlas::Parse(
        R"({"name": "extra", "pixelsPerUnit": 1, "image": "Images/Atlas/extra", "imageSize": [8, 8], "textures": [
            {"name": "star", "id": "s1", "size": [8, 8], "pivotOffset": [0, 0], "rect": [0, 0, 8, 8]}]})",
        error);
    ASSERT_NE(extra, nullptr) << error;
    // "eye" is not in the new atlas, so the old name is looked up in the bone's own atlas and only
    // the new name in the one passed.
    L::ChangeImages(anim, extra, "Eye", "eye", "star");
    EXPECT_EQ(Shown("Eye"), "extra/star");
    // The third material is the one made for "extra". GetBoneAtlas goes by the material's texture
    // name, so without it the bone could not be traced to its atlas.
    EXPECT_EQ(anim->Materials().size(), 3u);
    EXPECT_EQ(L::GetBoneAtlas(anim, "Eye"), extra);
}

// Both names have to be found, each in its own atlas, before anything is written. All cases share
// one animation, so a change let through by one would also fail those after it.
TEST_F(LimbwiseControllerTest, ASwapWithANameMissingFromItsAtlasChangesNothing) {
    struct Case {
        const char* what;
        L::Atlas from, to;
        const char* fromName;
        const char* toName;
    };
    const Case cases[] = {
        {"to-name missing from the target atlas", face, fruits, "eye", "pear"},
        {"from-name missing from the source atlas", face, face, "eye_blue", "eye_female"},
        {"from-name only in the target atlas", fruits, face, "eye", "eye_female"},
        {"no source atlas", nullptr, face, "eye", "eye_female"},
    };
    for (const Case& c : cases) {
        L::ChangeImages(anim, c.from, c.to, "Eye", c.fromName, c.toName);
        EXPECT_EQ(Shown("Eye"), "face/eye") << c.what;
    }
    L::ChangeImages(anim, "Nose", "eye", "eye_female");  // no such bone
    L::ChangeImages(anim, "Root", "eye", "eye_female");  // a bone without an atlas
    // The id form follows the same rule: "pear" is not in the face atlas, so its id leads to no
    // swap.
    L::ChangeImages(anim, "Eye", "eye", face->GetTextureId("pear"), true);
    EXPECT_EQ(Shown("Eye"), "face/eye");
}

TEST_F(LimbwiseControllerTest, ClipSwapsHoldOnlyWithinTheirClip) {
    // Made before the clip plays, so it edits the keys and not what the bone shows. The unknown
    // clip on the next line is passed over.
    L::ChangeAnimationImages(anim, "Talk", "Mouth", "mouth_b", "mouth_c");
    L::ChangeAnimationImages(anim, "NoSuchClip", "Mouth", "mouth_a", "eye");
    EXPECT_EQ(Shown("Mouth"), "face/mouth_a");
    L::PlayAnimation(anim, "Talk");
    // The first step starts the clip. Nine more at 1/60 s make 0.15 s, which is frame 1.5 at ten
    // frames a second.
    StepFrames(1 + 9);  // frame 1.5: Talk keys mouth_b from frame 1
    EXPECT_EQ(Shown("Mouth"), "face/mouth_c");
    // Undoes the swap for this bone in this clip, and the playing clip shows the keyed picture
    // again without another step.
    anim->RestoreTexture(anim->FindBone("Mouth"), anim->FindClip("Talk"));
    EXPECT_EQ(Shown("Mouth"), "face/mouth_b");
    L::ChangeAnimationImages(anim, "Talk", face, fruits, "Mouth", "mouth_b", "apple");
    EXPECT_EQ(Shown("Mouth"), "fruits/apple");
}

TEST_F(LimbwiseControllerTest, UpdateBoneDepthClampsAndTouchesOnlyKeyedDepths) {
    struct Case {
        int depth;
        int written;
    };
    // Depths are held to 0 ... 32: 40 becomes 32, -5 becomes 0, and 12 passes unchanged.
    const Case cases[] = {{40, 32}, {-5, 0}, {12, 12}};
    for (const Case& c : cases) {
        L::UpdateBoneDepth(anim, "Body", c.depth);
        L::PlayAnimation(anim, "Jump");
        // The depth is written to the clip's keys, so the bone has it only after the clip has been
        // applied for a frame.
        StepFrames(1);
        EXPECT_EQ(anim->GetBone(1)->Depth(), c.written) << c.depth;
    }
    // Only the clips named.
    L::UpdateBoneDepth(anim, "Mouth", 20, std::vector<std::string>{"Jump", "NoSuchClip"});
    L::PlayAnimation(anim, "Talk");
    StepFrames(1);
    // Talk was not in the list, so its own keyed depth of 7 is still there. The unknown clip name
    // in the list does no harm.
    EXPECT_EQ(L::GetBone(anim, "Mouth")->Depth(), 7);
    L::UpdateBoneDepth(anim, "Mouth", 20, std::vector<std::string>{"Talk"});
    L::PlayAnimation(anim, "Talk");
    StepFrames(1);
    EXPECT_EQ(L::GetBone(anim, "Mouth")->Depth(), 20);
}

TEST_F(LimbwiseControllerTest, UpdateBoneDepthLogsAMissingBone) {
    L::UpdateBoneDepth(anim, "Nose", 3);
    // A missing bone is reported in the log and the call returns normally.
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Could not find bone [Nose]"));
}

TEST_F(LimbwiseControllerTest, ClipLengthsAndSpeeds) {
    EXPECT_TRUE(L::CheckAnimationClip(anim, "Walk"));
    EXPECT_FALSE(L::CheckAnimationClip(anim, "Fly"));
    EXPECT_EQ(L::GetAnimationClip(anim, "Walk")->name, "Walk");
    EXPECT_EQ(L::GetAnimationClip(nullptr, "Walk"), nullptr);
    EXPECT_EQ(L::GetAnimationFrame(anim, "Walk"), 10);
    // The time is the clip's length divided by the size of the speed, whatever its sign: 1 s at 2
    // gives 0.5 s, and at -4 gives 0.25 s.
    EXPECT_FLOAT_EQ(L::GetAnimationTime(anim, "Walk", 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(L::GetAnimationTime(anim, "Walk", -4.0f), 0.25f);
    EXPECT_FLOAT_EQ(L::GetAnimationTime(anim, "Fly", 1.0f), -1.0f);
    // Without a speed argument the clip's current speed counts, which is 1 here and 3 after the
    // change below.
    EXPECT_FLOAT_EQ(L::GetAnimationTime(anim, "Walk"), 1.0f);

    L::SetAnimationSpeed(anim, "Walk", 3.0f);
    EXPECT_FLOAT_EQ(L::GetAnimationTime(anim, "Walk"), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(L::GetAnimationSpeed(anim, "Walk"), 3.0f);  // three clip lengths a second
    // The lowest float stands for "no speed given", so the 3 set before is kept.
    L::SetAnimationSpeed(anim, "Walk", std::numeric_limits<float>::lowest());
    EXPECT_FLOAT_EQ(anim->Speed(anim->FindClip("Walk")), 3.0f);
    EXPECT_FLOAT_EQ(L::GetAnimationSpeed(anim, "Fly"), 0.0f);
}

TEST_F(LimbwiseControllerTest, PlayingBackwardsStartsAtTheLastFrameAndTakesTheTimeOfItsSpeed) {
    const int jump = anim->FindClip("Jump");
    const float once = L::GetAnimationTime(anim, "Jump", 1.0f);
    // Jump lasts 0.4 s at normal speed, so at twice the rate this returns 0.2 s. The time is
    // positive although the stored speed is -2.
    EXPECT_FLOAT_EQ(L::PlayAnimation(anim, "Jump", 2.0f, true), once / 2.0f);
    EXPECT_TRUE(anim->IsPlaying(jump));
    EXPECT_FLOAT_EQ(anim->Frame(jump), 4.0f);
    EXPECT_FLOAT_EQ(anim->Speed(jump), -2.0f);
    StepFrames(1);
    // Height 100 is the pose at the clip's end, which shows that play began there. It finishes at
    // 0, the pose of the first frame.
    EXPECT_FLOAT_EQ(anim->GetBone(1)->Transform()->LocalPosition().y, 100.0f);
    // Thirteen steps of 1/60 s are about 0.217 s, enough to pass the 0.2 s end.
    StepFrames(13);  // just over 0.2 s: the whole clip at twice the rate
    EXPECT_FALSE(anim->IsPlaying(jump));
    EXPECT_FLOAT_EQ(anim->GetBone(1)->Transform()->LocalPosition().y, 0.0f);

    // The forms with defaults, and forwards again after a backward play.
    EXPECT_FLOAT_EQ(L::PlayAnimation(anim, 0.5f, "Jump"), 0.8f);
    // Playing again rewinds to the start that suits the direction, here frame 0.
    EXPECT_FLOAT_EQ(anim->Frame(jump), 0.0f);
    EXPECT_FLOAT_EQ(L::PlayAnimation(anim, "Jump", true), 0.4f);
    EXPECT_FLOAT_EQ(L::PlayAnimation(anim, "Jump"), 0.4f);
    // Each play sets the speed afresh, so neither the earlier 0.5 nor a backward sign carries
    // over.
    EXPECT_FLOAT_EQ(anim->Speed(jump), 1.0f);
}

TEST_F(LimbwiseControllerTest, PlayingAMissingClipReturnsMinusOneAndChangesNothing) {
    L::PlayAnimation(anim, "Walk");
    // Moves Walk off its first frame, so an unwanted restart would change the frame compared
    // below.
    StepFrames(10);
    const float walkFrame = anim->Frame(anim->FindClip("Walk"));
    EXPECT_FLOAT_EQ(L::PlayAnimation(anim, "Fly", 2.0f, true), -1.0f);
    EXPECT_FLOAT_EQ(L::PlayAnimation(nullptr, "Walk"), -1.0f);
    EXPECT_FLOAT_EQ(anim->Frame(anim->FindClip("Walk")), walkFrame);
    // A failed request must not stop what is playing: Walk still runs and no other clip has
    // started.
    for (int i = 0; i < anim->ClipCount(); ++i) EXPECT_EQ(anim->IsPlaying(i), i == anim->FindClip("Walk"));
}

}  // namespace
