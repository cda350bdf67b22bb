#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/Bench.h"
#include "teeth/ToothFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using enginetest::Bench;
using E = Teeth_Skin::EMOTION_TYPE;
using S = Teeth_Skin::SEX_TYPE;

// The whole program with one tooth of the fixture rig standing below the middle of a game
// scene's view; the pupils are driven by the mouse as a child's finger drives them.
class ToothEyesTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = toothtest::TeethAtlas();
        rig = toothtest::ToothRig(atlas);
        bench = std::make_unique<Bench>(1280, 720);
        bench->Eng().Scenes().Register("Tooth", [this] {
            toothtest::MakeCamera();
            teeth = TeethTemplate::Create(rig);
            teeth->Owner()->SetPosition({0, -100, 0});
        });
        bench->Load("Tooth");
        bench->Frames(1);
        ASSERT_NE(teeth, nullptr);
        anim = teeth->script_Teeth_Skin->selfAnim.Get();
    }
    void TearDown() override { bench.reset(); }

    GameObject* Pupil(const char* name) const { return anim->GetBone(anim->FindBone(name))->Transform(); }
    Vec2 Screen(const Vec3& world) const { return bench->ToScreen(world); }
    // The world point `dx`, `dy` units from the left pupil.
    Vec2 NearLeftPupil(float dx, float dy) const {
        const Vec3 p = Pupil("PupilL")->Position();
        return Screen({p.x + dx, p.y + dy, 0});
    }

    toothtest::Atlas atlas;
    toothtest::Rig rig;
    std::unique_ptr<Bench> bench;
    Teeth_General* teeth = nullptr;
    engine::BoneAnimation* anim = nullptr;
};

TEST_F(ToothEyesTest, ThePupilsTurnTowardsTheHeldButtonByTheRadiusOfSexAndEmotion) {
    struct Case {
        S sex;
        E emotion;
        bool mirrored;
        float radius;
    };
    const Case cases[] = {
        {S::famale, E::normal, false, 22.0f},
        {S::male, E::normal, false, 20.0f},
        {S::male, E::happy, false, 14.0f},
        {S::famale, E::sad, false, 14.0f},
        {S::male, E::normal, true, 20.0f},
    };
    for (const Case& c : cases) {
        Teeth_Skin* skin = teeth->script_Teeth_Skin.Get();
        skin->SetCurrentSex(c.sex);
        skin->SetCurrentEmotion(c.emotion);
        const float sx = c.mirrored ? -1.0f : 1.0f;
        teeth->Owner()->SetLocalScale({sx * TeethTemplate::kLayoutScale, TeethTemplate::kLayoutScale, 1});
        // Far to the right of both eyes, at their height.
        const Vec3 eye = Pupil("PupilR")->Position();
        bench->MouseMove(Screen({eye.x + 400, eye.y, 0}));
        bench->MouseDown(Screen({eye.x + 400, eye.y, 0}));
        bench->MouseMove(Screen({eye.x + 300, eye.y, 0}));
        for (const char* name : {"PupilL", "PupilR"}) {
            const Vec3 local = Pupil(name)->LocalPosition();
            EXPECT_NEAR(std::hypot(local.x, local.y), c.radius, 0.05f) << name << " radius " << c.radius;
            // Towards the right on the screen: in the mirrored tooth's own space that is its left.
            EXPECT_NEAR(local.x, sx * c.radius, 0.5f) << name << " mirrored " << c.mirrored;
            // On the screen the pupil sits right of its eye's middle, mirrored or not.
            const Vec3 middle = Pupil(name)->Parent()->Position();
            EXPECT_GT(Pupil(name)->Position().x, middle.x + 0.5f * c.radius * TeethTemplate::kLayoutScale) << name;
        }
        EXPECT_NEAR(Pupil("PupilL")->LocalEulerAngles().z, -130.0f, 1.0f);
        bench->MouseUp(Screen({eye.x + 300, eye.y, 0}));
        bench->Seconds(2.5f);  // back in the middle, the emotion over
    }
}

TEST_F(ToothEyesTest, APupilStaysPutWhileThePointerIsWithinTheRadius) {
    bench->MouseMove(NearLeftPupil(0, 300));
    bench->MouseDown(NearLeftPupil(0, 300));
    bench->Frames(1);
    const Vec3 up = Pupil("PupilL")->LocalPosition();
    ASSERT_NEAR(up.y, 20.0f, 0.05f);  // a male tooth with a normal face looks straight up

    bench->MouseMove(NearLeftPupil(-15, -5));  // within 20 units of the left pupil
    bench->Frames(2);
    EXPECT_EQ(Pupil("PupilL")->LocalPosition(), up);

    bench->MouseMove(NearLeftPupil(-200, 0));  // well away: the pupils follow again
    EXPECT_NEAR(Pupil("PupilL")->LocalPosition().x, -20.0f, 0.05f);
}

TEST_F(ToothEyesTest, ReleasingLetsThePupilsSlideBackToTheMiddle) {
    bench->MouseMove(NearLeftPupil(300, 0));
    bench->MouseDown(NearLeftPupil(300, 0));
    bench->Frames(1);
    ASSERT_NEAR(Pupil("PupilR")->LocalPosition().x, 20.0f, 0.05f);
    bench->MouseUp(NearLeftPupil(300, 0));
    EXPECT_EQ(Pupil("PupilR")->LocalEulerAngles().z, 0.0f);
    bench->Frames(3);
    const float x = Pupil("PupilR")->LocalPosition().x;
    EXPECT_GT(x, 0.0f);  // sliding, at 150 units a second
    EXPECT_LT(x, 20.0f);
    bench->Seconds(20.0f / 150.0f + 0.05f);
    EXPECT_NEAR(Pupil("PupilR")->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Pupil("PupilL")->LocalPosition().y, 0.0f, 1e-4f);

    // Moving the mouse without holding the button leaves the eyes alone.
    bench->MouseMove(NearLeftPupil(-300, 0));
    EXPECT_NEAR(Pupil("PupilL")->LocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(ToothEyesTest, TheEyesBlinkEveryTwoToFiveSeconds) {
    int blinks = 0;
    bool wasPlaying = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        bench->Frames(1);
        const bool playing = anim->IsPlaying("EyeClip_Big") || anim->IsPlaying("EyeClip_Small");
        if (playing && !wasPlaying) ++blinks;
        wasPlaying = playing;
    }
    EXPECT_GE(blinks, 20 / 5);
    EXPECT_LE(blinks, 20 / 2);
}

}  // namespace
