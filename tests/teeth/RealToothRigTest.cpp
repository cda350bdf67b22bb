// The tooth rig the game ships ("Rigs/teeth", baked from assets/rigs/teeth.json), checked against
// the names the tooth's code asks for and the rules its clips must keep for the code to work.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextureAtlas.h"
#include "support/Bench.h"
#include "support/BakedRig.h"
#include "support/EngineTest.h"
#include "teeth/TeethRigNames.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_Eyes.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_Emotion.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Suits.h"

namespace {

using engine::ClipData;
using engine::SkeletonData;
using EMOTION_TYPE = Teeth_Skin_Emotion::EMOTION_TYPE;

// The baked rig, read with the baked atlas layouts the way the game reads it.
std::shared_ptr<const SkeletonData> LoadBakedRig(std::string& error) {
    return enginetest::LoadBakedRig(TeethRigNames::kRig, error);
}

// Every bone the tooth's code finds by name, the costume bones through the code's own name tables.
std::vector<std::string> FaceBones() {
    namespace T = TeethRigNames;
    return {T::kBody, T::kEyeL, T::kEyeR, T::kPupilL, T::kPupilR, T::kCheekL, T::kCheekR, T::kMouth};
}

std::vector<std::string> SuitBones() {
    std::vector<std::string> out;
    for (int p = 0; p < static_cast<int>(Teeth_Skin_Suits::SUITS_BONE_PART::COUNT); ++p) {
        out.push_back(Teeth_Skin_Suits::GetSuitsBoneStr(static_cast<Teeth_Skin_Suits::SUITS_BONE_PART>(p)));
    }
    return out;
}

std::vector<std::string> CostumeBones() {
    namespace T = TeethRigNames;
    std::set<std::string> names = {T::kDirtyItem1, T::kDirtyItem2, T::kBeachHandL, T::kBeachHandR};
    using HT = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
    names.insert(Teeth_Skin_Hairstyle::GetBoneStr(HT::hair));
    names.insert(Teeth_Skin_Hairstyle::GetBoneStr(HT::beard));
    for (int a = 1; a < static_cast<int>(Teeth_Skin_Accessory::ACCESSORY_TYPE::COUNT); ++a) {
        names.insert(Teeth_Skin_Accessory::GetAccessoryBoneStr(static_cast<Teeth_Skin_Accessory::ACCESSORY_TYPE>(a)));
    }
    for (int p = 0; p < static_cast<int>(Teeth_Skin_Animals::ANIMALS_PART::COUNT); ++p) {
        names.insert(Teeth_Skin_Animals::GetAnimalsBoneStr(static_cast<Teeth_Skin_Animals::ANIMALS_PART>(p)));
    }
    for (int id = 1; id <= T::kBeachPartItems; ++id) names.insert(T::kBeachPartItem + std::to_string(id));
    std::vector<std::string> out(names.begin(), names.end());
    for (const std::string& suit : SuitBones()) out.push_back(suit);
    return out;
}

// The face clips, named by the code for every emotion and each of its variants.
std::vector<std::string> FaceClips() {
    std::set<std::string> names = {TeethRigNames::kNormal};
    const int saved = Teeth_Skin_Emotion::currentEmotionNumber();
    using E = Teeth_Skin_Emotion;
    const std::vector<std::pair<EMOTION_TYPE, int>> variants = {
        {EMOTION_TYPE::normal, E::emotionNormalCount}, {EMOTION_TYPE::think, E::emotionThinkCount},
        {EMOTION_TYPE::happy, E::emotionHappyCount},   {EMOTION_TYPE::sad, E::emotionSadCount},
        {EMOTION_TYPE::agly, E::emotionAglyCount},     {EMOTION_TYPE::shy, E::emotionShyCount},
        {EMOTION_TYPE::happy_without_jump, E::emotionHappyCount}, {EMOTION_TYPE::laugh, E::emotionLaughCount},
    };
    for (const auto& [type, count] : variants) {
        for (int v = 1; v <= count; ++v) {
            Teeth_Skin_Emotion::currentEmotionNumber() = v;
            names.insert(Teeth_Skin_Emotion::GetCurrentEmotionStr(type));
        }
    }
    Teeth_Skin_Emotion::currentEmotionNumber() = saved;
    return {names.begin(), names.end()};
}

// The walk sets a tooth picks from: "MoveStart_n", "Move_n", "MoveStop_n" for n = 1 ... moveAnimCount.
std::vector<std::string> WalkClips(int moveAnimCount) {
    namespace T = TeethRigNames;
    std::vector<std::string> out;
    for (int n = 1; n <= moveAnimCount; ++n) {
        for (const char* part : {T::kMoveStartPrefix, T::kMovePrefix, T::kMoveStopPrefix}) out.push_back(part + std::to_string(n));
    }
    return out;
}

std::vector<std::string> AllClips(int moveAnimCount) {
    std::vector<std::string> out = FaceClips();
    for (const std::string& walk : WalkClips(moveAnimCount)) out.push_back(walk);
    for (const char* name : TeethRigNames::kFixedClips) out.emplace_back(name);
    return out;
}

std::string PictureName(const SkeletonData& rig, engine::TextureRef t) {
    if (!t.Valid()) return "";
    const auto& atlas = *rig.atlases[static_cast<std::size_t>(t.atlas)];
    return atlas.Name() + "/" + atlas.Textures()[static_cast<std::size_t>(t.texture)].name;
}

class RealToothRigTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        rig = LoadBakedRig(error);
        ASSERT_NE(rig, nullptr) << error;
    }
    int Bone(const std::string& name) const { return rig->FindBone(name); }
    const ClipData* Clip(const std::string& name) const {
        const int c = rig->FindClip(name);
        return c >= 0 ? &rig->clips[static_cast<std::size_t>(c)] : nullptr;
    }

    std::shared_ptr<const SkeletonData> rig;
};

TEST_F(RealToothRigTest, HasEveryBoneAndClipTheCodeNames) {
    for (const std::string& bone : FaceBones()) EXPECT_GE(Bone(bone), 0) << bone;
    for (const std::string& bone : CostumeBones()) EXPECT_GE(Bone(bone), 0) << bone;
    // The walk sets a tooth of the template chooses from.
    const int walks = TeethTemplate::Create(rig)->script_Teeth_Action->moveAnimCount;
    EXPECT_GE(walks, 2);
    for (const std::string& clip : AllClips(walks)) {
        const ClipData* c = Clip(clip);
        ASSERT_NE(c, nullptr) << clip;
        EXPECT_GE(c->fps, 30.0f) << clip;  // smooth motion
    }
    // The rabbit's carrot is placed relative to its hand.
    const int item = Bone("Animals_HandItemR");
    ASSERT_GE(item, 0);
    EXPECT_EQ(rig->bones[static_cast<std::size_t>(item)].parent, Bone("Animals_HandR"));
}

TEST_F(RealToothRigTest, RestsOnThePicturesTheSwapsStartFrom) {
    // The look swaps start from these names: a different rest picture would make them do nothing.
    const std::map<std::string, std::string> rest = {
        {"Body", "Teeth/molar"},          {"EyeL", "Teeth/white_eye_big"}, {"EyeR", "Teeth/white_eye_big"},
        {"PupilL", "Teeth/pupil_1"},      {"PupilR", "Teeth/pupil_1"},     {"CheekL", "Teeth/cheek"},
        {"CheekR", "Teeth/cheek"},        {"Mouth", "Teeth/normal_1"},
    };
    for (const auto& [bone, picture] : rest) {
        ASSERT_GE(Bone(bone), 0) << bone;
        EXPECT_EQ(PictureName(*rig, rig->bones[static_cast<std::size_t>(Bone(bone))].texture), picture) << bone;
    }
    for (const std::string& bone : CostumeBones()) {
        ASSERT_GE(Bone(bone), 0) << bone;
        const engine::BoneData& b = rig->bones[static_cast<std::size_t>(Bone(bone))];
        EXPECT_EQ(PictureName(*rig, b.texture), "Teeth/_EmptyTexture") << bone;
        EXPECT_TRUE(b.visible) << bone;  // the dressing code shows and hides them itself
    }
    // Mirrored pictures on the right; the pupils are not mirrored, so their catch-light turns true.
    for (const char* bone : {"EyeR", "CheekR", "Animals_EarR", "Animals_HornR", "Animals_EyeR", "Animals_HandR",
                             "Animals_LegR"}) {
        EXPECT_LT(rig->bones[static_cast<std::size_t>(Bone(bone))].sprite.scale.x, 0.0f) << bone;
    }
    for (const char* bone : {"PupilL", "PupilR", "EyeL", "CheekL"}) {
        EXPECT_GT(rig->bones[static_cast<std::size_t>(Bone(bone))].sprite.scale.x, 0.0f) << bone;
    }
}

TEST_F(RealToothRigTest, ClipsKeyWhatTheCodeRewritesAndLeaveAloneWhatItPlaces) {
    const std::vector<std::string> suits = SuitBones();
    const std::vector<std::string> costumes = CostumeBones();
    std::set<std::string> placed(costumes.begin(), costumes.end());
    // The beach arms are dressed, never placed: their swing belongs to the clips.
    placed.erase("Beach_HandL");
    placed.erase("Beach_HandR");
    placed.insert("PupilL");  // they follow the pointer
    placed.insert("PupilR");
    for (const ClipData& clip : rig->clips) {
        for (const std::string& suit : suits) {
            const engine::BoneTrack* t = clip.TrackOf(Bone(suit));
            EXPECT_TRUE(t != nullptr && !t->depth.empty()) << clip.name << " keys no depth for " << suit;
        }
        for (const engine::BoneTrack& t : clip.tracks) {
            const std::string& bone = rig->bones[static_cast<std::size_t>(t.bone)].name;
            if (!placed.contains(bone)) continue;
            EXPECT_TRUE(t.position.empty() && t.rotation.empty() && t.scale.empty()) << clip.name << " moves " << bone;
            // The dressing code shows and hides costume pieces, and the beach game fades its pieces.
            if (!bone.starts_with("Pupil")) {
                EXPECT_TRUE(t.visible.empty()) << clip.name << " hides " << bone;
            }
            if (bone.starts_with("BeachPart")) {
                EXPECT_TRUE(t.color.empty()) << clip.name << " tints " << bone;
            }
        }
    }
    // Swaps that act within one clip need that clip to key the picture they replace.
    auto keys = [this](const std::string& clip, const std::string& bone, const std::string& picture) {
        const engine::BoneTrack* t = Clip(clip)->TrackOf(Bone(bone));
        if (!t) return false;
        for (const auto& key : t->texture) {
            if (PictureName(*rig, key.value) == picture) return true;
        }
        return false;
    };
    EXPECT_TRUE(keys("Dirty", "Dirty_Item1", "Teeth/_EmptyTexture"));
    EXPECT_TRUE(keys("Dirty", "Dirty_Item2", "Teeth/_EmptyTexture"));
    EXPECT_TRUE(keys("MouthOpen", "Mouth", "Teeth/eat_2"));
    EXPECT_TRUE(keys("Eat", "Mouth", "Teeth/eat_2"));
    EXPECT_TRUE(keys("Sad_2", "Mouth", "Teeth/sad_2"));
    for (const std::string& face : FaceClips()) {
        EXPECT_TRUE(Clip(face)->TrackOf(Bone("Mouth")) && !Clip(face)->TrackOf(Bone("Mouth"))->texture.empty()) << face;
    }
    EXPECT_TRUE(keys("EyeClip_Big", "EyeL", "Teeth/eye_close") && keys("EyeClip_Big", "EyeL", "Teeth/white_eye_big"));
    EXPECT_TRUE(keys("EyeClip_Small", "EyeR", "Teeth/eye_close") && keys("EyeClip_Small", "EyeR", "Teeth/white_eye_small"));
    // The open mouth holds until the next face; the walks repeat.
    EXPECT_EQ(Clip("MouthOpen")->wrap, engine::WrapMode::ClampForever);
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(Clip("Move_" + std::to_string(n))->wrap, engine::WrapMode::Loop);
}

TEST_F(RealToothRigTest, WalksStepOnTheirFootfallsAndTheShyClipReportsItsEnds) {
    struct Case {
        const char* clip;
        float passes;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Two footfalls a walk cycle, every cycle.
        {"Move_1", 3.0f, std::vector<std::string>(6, TeethRigNames::kStep)},
        {"Move_2", 2.0f, std::vector<std::string>(4, TeethRigNames::kStep)},
        {"MoveStop_1", 1.0f, {TeethRigNames::kStep}},
        {TeethRigNames::kBeachShy, 1.0f, {TeethRigNames::kShyStart, TeethRigNames::kShyComplete}},
    };
    for (const Case& c : cases) {
        const ClipData* clip = Clip(c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        // A little past the whole passes: the last pass's end is reached, the next pass's first footfall is not.
        const float seconds = clip->Duration() * c.passes + 0.05f;
        auto* anim = engine::GameObject::Create(c.clip)->AddComponent<engine::BoneAnimation>();
        ASSERT_TRUE(anim->SetData(rig));
        std::vector<std::string> tags;
        anim->AddEventListener([&tags](const engine::BoneEvent& e) { tags.push_back(e.tag); });
        ASSERT_TRUE(anim->Play(c.clip));
        StepSeconds(seconds);
        EXPECT_EQ(tags, c.expected) << c.clip;
        anim->RemoveAllEventListeners();  // `tags` goes out of scope; the object may outlive it by a frame
        engine::GameObject::Destroy(anim->Owner());
    }
}

TEST_F(RealToothRigTest, ATemplateToothOfTheRealRigBreathesAndBlinks) {
    Teeth_General* teeth = TeethTemplate::Create(rig);
    ASSERT_NE(teeth, nullptr);
    StepFrames(2);
    auto* anim = teeth->Owner()->GetComponent<engine::BoneAnimation>();
    ASSERT_NE(anim, nullptr);
    // The normal face is playing and it keeps the body moving.
    EXPECT_TRUE(anim->IsPlaying("Normal_1") || anim->IsPlaying("Normal_2") || anim->IsPlaying("Normal_3"));
    engine::GameObject* body = anim->GetBone(anim->FindBone("Body"))->Transform();
    const float first = body->LocalScale().y;
    StepSeconds(0.7f);
    EXPECT_NE(body->LocalScale().y, first);
    // A blink comes within five seconds and shows the closed eye.
    bool closed = false;
    for (int frame = 0; frame < 5 * 60 && !closed; ++frame) {
        StepFrames(1);
        const engine::TextureRef t = anim->GetBone(anim->FindBone("EyeL"))->Texture();
        closed = t.Valid() && anim->Atlases()[static_cast<std::size_t>(t.atlas)]
                                      ->Textures()[static_cast<std::size_t>(t.texture)]
                                      .name == "eye_close";
    }
    EXPECT_TRUE(closed);
}

}  // namespace

// The real rig on the whole program: one tooth below the middle of a game scene's view, its
// pupils driven by the mouse. The rig is handed in (not loaded by name), so the loader's
// per-run cache stays as other cases expect it.
TEST(RealToothEyesTest, PupilsReachFarEnoughToReadAndStayInsideTheEyeWhite) {
    std::string error;
    const auto rig = LoadBakedRig(error);
    ASSERT_NE(rig, nullptr) << error;
    enginetest::Bench bench(1280, 720);
    Teeth_General* teeth = nullptr;
    bench.Eng().Scenes().Register("Tooth", [&teeth, rig] {
        engine::GameObject* o = engine::GameObject::Create("Main Camera");
        o->SetPosition({0, 0, -100});
        o->AddComponent<engine::Camera>()->SetOrthographicSize(384.0f);
        teeth = TeethTemplate::Create(rig);
        teeth->Owner()->SetPosition({0, -250, 0});
    });
    bench.Load("Tooth");
    bench.Frames(1);
    ASSERT_NE(teeth, nullptr);
    auto* anim = teeth->Owner()->GetComponent<engine::BoneAnimation>();
    const auto transform = [anim](const char* bone) { return anim->GetBone(anim->FindBone(bone))->Transform(); };

    // How far a pupil may travel from its rest place before it pokes out of the eye white.
    const auto& teethAtlas = *rig->atlases[0];
    const float white = teethAtlas.Find("white_eye_big")->size.x;
    const float pupil = teethAtlas.Find("pupil_1")->size.x;
    const float reach = (white - pupil) / 2.0f;
    const float scale = TeethTemplate::kLayoutScale;

    for (const engine::Vec3 target : {engine::Vec3{-600, 360, 0}, engine::Vec3{600, -380, 0}, engine::Vec3{0, 380, 0}}) {
        bench.MouseMove(bench.ToScreen(target));
        bench.MouseDown(bench.ToScreen(target));
        bench.Frames(2);
        for (const char* side : {"L", "R"}) {
            const engine::Vec3 eye = transform((std::string("Eye") + side).c_str())->Position();
            const engine::Vec3 p = transform((std::string("Pupil") + side).c_str())->Position();
            const float rigUnits = engine::Vec2(p.x - eye.x, p.y - eye.y).Length() / scale;
            // A normal male tooth looks by the male radius, made in the eye's space.
            EXPECT_GT(rigUnits, 2.0f * Teeth_Eyes::kRadiusMale) << side;
            EXPECT_LT(rigUnits, reach) << side;
            // Towards the pointer.
            EXPECT_GT((p.x - eye.x) * (target.x - eye.x) + (p.y - eye.y) * (target.y - eye.y), 0.0f) << side;
        }
        bench.MouseUp(bench.ToScreen(target));
        bench.Seconds(1.0f);
        const engine::Vec3 back = transform("PupilL")->LocalPosition();
        EXPECT_NEAR(engine::Vec2(back.x, back.y).Length(), 0.0f, 1e-3f);
    }
}
