/*
 * Loads the baked mouth rig into the viewer scene and checks it in three ways: by the event its
 * opening clip raises, by the colour of one pixel with the mouth shut and open, and by the size of
 * the contact sheet made from its clips. The fixture builds the scene and finds the rig's
 * animation, which the tests then play in real frames or pose directly. Captured pixels come from
 * the same bench that runs the scene.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "app/IntroMouthRigNames.h"
#include "dev/RigViewer.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;
using enginetest::PixelAt;

namespace {

// The intro's mouth as the build baked it: the rig, its atlas and the clip the intro needs.
class IntroMouthRigTest : public ::testing::Test {
protected:
    IntroMouthRigTest() : bench(1280, 720) {
        // The rig is chosen before the scene is loaded, so that the scene is built with it.
        dev::RigViewer::SetRig(IntroMouthRigNames::kRig);
        bench.Eng().Scenes().Register(dev::RigViewer::kSceneName, dev::RigViewer::BuildScene);
        bench.Load(dev::RigViewer::kSceneName);
        anim = bench.Eng().ActiveScene().FindRoot("Rig")->GetComponent<BoneAnimation>();
    }

    Bench bench;
    // Belongs to the scene inside the bench, so it is good only while that scene stays loaded.
    BoneAnimation* anim = nullptr;
};

TEST_F(IntroMouthRigTest, OpenRaisesOnOpenCompleteOnceTheMouthHasOpened) {
    ASSERT_NE(anim, nullptr);
    ASSERT_GE(anim->FindClip(IntroMouthRigNames::kOpen), 0);
    const int open = anim->FindClip(IntroMouthRigNames::kOpen);
    // Stays negative if the event never comes, so the lower time limit fails as well as the count.
    float raisedAt = -1.0f;
    int raised = 0;
    const float started = Time::TimeSinceStart();
    anim->AddEventListener([&](const BoneEvent& e) {
        if (e.tag != IntroMouthRigNames::kOpenComplete) return;
        ++raised;
        raisedAt = Time::TimeSinceStart() - started;
        // The mouth is open by now: the lips ring shows and the closed lips do not.
        EXPECT_TRUE(e.animation->GetBone(e.animation->FindBone("Lips"))->Visible());
        EXPECT_FALSE(e.animation->GetBone(e.animation->FindBone("Closed"))->Visible());
    });
    // The listener is added before this so that it cannot miss an event.
    anim->PlayFrom(open, 0.0f);
    bench.Seconds(1.5f);
    EXPECT_EQ(raised, 1);
    EXPECT_GT(raisedAt, 0.5f);
    // The event may come up to 0.05 s after the clip's end, which leaves room for frame steps: a 1
    // s clip must raise it after 0.5 s and by 1.05 s.
    EXPECT_LE(raisedAt, anim->Clip(open)->Duration() + 0.05f);
}

TEST_F(IntroMouthRigTest, TheOpenMouthShowsADarkThroatWhereTheClosedLipsWere) {
    ASSERT_NE(anim, nullptr);
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    const Vec2 throat = bench.ToScreen({0, -60, 0});
    // Playback is stopped before posing, or a running clip could overwrite the rest pose.
    // RebuildNow then brings the drawn shape up to date without running a frame.
    anim->StopAll();
    anim->SetToRestPose();
    anim->RebuildNow();
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    // Screen y and image rows run in opposite directions, hence the flip: with 720 rows, y = 0
    // reads row 719.
    const auto closed = PixelAt(rgb, w, static_cast<int>(throat.x), h - 1 - static_cast<int>(throat.y));
    anim->SampleClip(anim->FindClip(IntroMouthRigNames::kOpen), 30.0f);
    anim->RebuildNow();
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    const auto opened = PixelAt(rgb, w, static_cast<int>(throat.x), h - 1 - static_cast<int>(throat.y));
    EXPECT_GT(closed.r, 150) << "lips or skin in front";
    // The three channels are added as ints, so the sum cannot wrap; below 180 means under 60 per
    // channel on average.
    EXPECT_LT(opened.r + opened.g + opened.b, 180) << "the throat is dark";
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "Load Error")) << "the intro atlas was found";
}

}  // namespace

namespace {

TEST_F(IntroMouthRigTest, TheContactSheetHasARowOfPosesPerClip) {
    const std::string path = ::testing::TempDir() + "intro_mouth_sheet.png";
    // A sheet left by an earlier run must not pass for a new one.
    std::remove(path.c_str());
    const bool written = dev::RigViewer::WriteContactSheet(
        path, [&](std::vector<std::uint8_t>& rgb, int& w, int& h) { return bench.Capture(rgb, w, h); }, 4);
    ASSERT_TRUE(written);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    // PNG stores width at byte 16 and height at byte 20, highest byte first: 0, 0, 5, 40 reads as
    // 5 * 256 + 40 = 1320, the width expected below.
    const auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    // Thumbnails a quarter of 1280 x 720 with 8-pixel gaps: 4 poses across, one row per clip.
    EXPECT_EQ(be32(16), 8 + 4 * (320 + 8));
    EXPECT_EQ(be32(20), 8 + anim->ClipCount() * (180 + 8));
}

}  // namespace
