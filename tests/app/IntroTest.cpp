#include <gtest/gtest.h>

#include <string>

#include "app/CameraFadeController.h"
#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "audio/AudioController.h"
#include "platform/render/Camera.h"
#include "support/Bench.h"

using namespace engine;

// The start of the game as a child sees it: the intro fades in, the mouth opens with its
// sounds, the camera zooms into it and the screen fades over to the menu.
TEST(IntroTest, FadesInOpensTheMouthZoomsInAndFadesOverToTheMenu) {
    enginetest::Bench bench;
    app::RegisterGameScenes(bench.Eng().Scenes());
    bench.Load(app::FirstSceneName());
    ASSERT_NE(CameraFadeController::instance, nullptr);
    EXPECT_NEAR(CameraFadeController::instance->Alpha(), 1.0f, 0.05f) << "the cover starts opaque";
    bench.Seconds(0.9f);
    EXPECT_EQ(CameraFadeController::instance->Alpha(), 0.0f) << "faded in over 0.8 s";

    const std::string menu = app::LevelSceneName(GAMES_LEVEL::Menu);
    bool heardAhh = false, heardLaugh = false;
    float smallestView = 1e9f, lowestEye = 0.0f;
    for (int frame = 0; frame < 60 * 10 && bench.Eng().Scenes().ActiveSceneName() != menu; ++frame) {
        bench.Frames(1);
        for (const PlaySoundClass& r : AudioController::Instance()->ListPlaySound()) {
            heardAhh |= r.audioPath == "Sounds/Effects/ahh";
            heardLaugh |= r.audioPath.rfind("Sounds/Effects/laugh_", 0) == 0;
        }
        if (bench.Eng().Scenes().ActiveSceneName() == app::FirstSceneName() && Camera::Main()) {
            smallestView = std::min(smallestView, Camera::Main()->OrthographicSize());
            lowestEye = std::min(lowestEye, Camera::Main()->Owner()->Position().y);
        }
    }
    ASSERT_EQ(bench.Eng().Scenes().ActiveSceneName(), menu);
    EXPECT_TRUE(heardAhh);
    EXPECT_TRUE(heardLaugh);
    // The zoom (386 to 140 in 1 s) and the move (to y -68) are cut short by the 0.8 s fade to the
    // menu: about four fifths of the way.
    EXPECT_NEAR(smallestView, 386.0f - 0.8f * 246.0f, 6.0f) << "zoomed into the mouth";
    EXPECT_NEAR(lowestEye, -0.8f * 68.0f, 2.0f);
    EXPECT_GT(CameraFadeController::instance->Alpha(), 0.95f) << "the menu arrives under the opaque cover";
    bench.Seconds(1.0f);
    EXPECT_EQ(CameraFadeController::instance->Alpha(), 0.0f) << "and fades it away";
}
