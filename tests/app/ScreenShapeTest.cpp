// The layout follows the screen: a window that changes shape (F11 onto a 4:3 monitor, a resize, a
// tall phone-like 20:9) keeps the running game whole, and the next scene is laid out for the new
// shape, in one run from 16:9 to 4:3 to 20:9.
#include <gtest/gtest.h>

#include <string>

#include "app/GameScenes.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "games/FindItem/FindItem_General.h"
#include "games/Games_General.h"
#include "input/PopUp_Buttons.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

class ScreenShapeTest : public ::testing::Test {
protected:
    ScreenShapeTest() : bench(1280, 720) {
        RunState::Current().layout = {};
        app::RegisterGameScenes(bench.Eng().Scenes());
    }
    ~ScreenShapeTest() override { RunState::Current().layout = {}; }

    void StartGame() {
        bench.Load(FindItem_General::kSceneName);
        bench.Seconds(3.0f);  // the teeth have walked in
        ASSERT_TRUE(enginetest::InScene<Games_General>());
    }
    void Resize(int w, int h) {
        bench.App().SetWindowSize(w, h);
        bench.Frames(2);
        ASSERT_EQ(Screen::Width(), w);
        ASSERT_EQ(Screen::Height(), h);
    }
    // Whether a world span lies inside the screen, horizontally, with its pixels.
    ::testing::AssertionResult OnScreen(const std::string& what, float left, float right, float y) const {
        const float a = bench.ToScreen({left, y, 0}).x;
        const float b = bench.ToScreen({right, y, 0}).x;
        if (a >= -0.5f && b <= static_cast<float>(Screen::Width()) + 0.5f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << what << " spans pixels " << a << " to " << b << " of a screen "
                                             << Screen::Width() << " wide";
    }
    // The home button and every tooth inside the view.
    void ExpectWhole(const std::string& when) {
        SCOPED_TRACE(when);
        Games_General* game = enginetest::InScene<Games_General>();
        ASSERT_TRUE(game);
        PopUp_Buttons* home = game->btnMainMenu.Get();
        ASSERT_TRUE(home);
        const Vec3 at = home->Owner()->Position();
        EXPECT_TRUE(OnScreen("the home button", at.x, at.x, at.y));
        ASSERT_FALSE(game->List_Teeths().empty());
        for (Teeth_General* t : game->List_Teeths()) {
            const Bounds b = t->script_Teeth_Skin->selfAnim->WorldBounds();
            EXPECT_TRUE(OnScreen("a tooth", b.center.x - b.extents.x, b.center.x + b.extents.x, b.center.y));
        }
    }

    enginetest::Bench bench;
};

TEST_F(ScreenShapeTest, TheRunningGameStaysWholeAndTheNextIsLaidOutForTheNewShape) {
    StartGame();
    const Vec2 wide = UsefulFeatures::CameraSize();
    EXPECT_NEAR(wide.x, 768.0f * 1280.0f / 720.0f, 0.5f);
    ExpectWhole("16:9");

    // F11 onto a 4:3 monitor: the running game keeps its layout, the camera shows all of its width.
    Resize(1024, 768);
    EXPECT_EQ(UsefulFeatures::CameraSize(), wide) << "a running scene keeps the width it was laid out for";
    ExpectWhole("16:9 game on a 4:3 screen");
    StartGame();
    EXPECT_NEAR(UsefulFeatures::CameraSize().x, 1024.0f, 0.5f) << "the next scene is laid out for 4:3";
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 384.0f, 1e-3f);
    ExpectWhole("4:3");

    // A 20:9 window: wider than the layout's cap of 1.8, which the next scene takes.
    Resize(1600, 720);
    ExpectWhole("4:3 game on a 20:9 screen");
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 384.0f, 1e-3f) << "a wider screen needs no more height";
    StartGame();
    EXPECT_NEAR(UsefulFeatures::CameraSize().x, 768.0f * 1.8f, 0.5f);
    ExpectWhole("20:9");

    // Back to 4:3 while it runs: the camera makes room again, and back to 20:9 it returns to its own size.
    Resize(1024, 768);
    ExpectWhole("20:9 game on a 4:3 screen");
    Resize(1600, 720);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 384.0f, 1e-3f);
}

}  // namespace
