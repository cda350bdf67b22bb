/*
 * Builds one corner button at a time in a small scene and checks where it comes to rest, when it
 * takes a click and when the Back key presses it. Each test registers a builder, and the button
 * pointer is null until Load has run it; one frame then passes before anything is read. The layout
 * in RunState is shared between tests, so those that measure positions or slides clear it at both
 * ends.
 */
#include <gtest/gtest.h>

#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "app/SceneArt.h"
#include "input/GameButtons.h"
#include "input/PopUp_Buttons.h"
#include "input/InputScene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;

namespace {

PopUp_Buttons* MakeCorner(PopUp_Buttons::POPUP_BUTTONS_TYPE type) {
    GameObject* o = SceneArt::Sprite("ui", "button_home", {0, 0, 0});
    auto* b = o->AddComponent<PopUp_Buttons>();
    b->useTouchBy = touchType::touchTestBy_mesh;
    b->buttonType = type;
    return b;
}

}  // namespace

TEST(CornerButtonsTest, TheHomeButtonSitsTenUnitsInsideTheLayoutAreaOnAWideScreen) {
    RunState::Current().layout = {};
    Bench bench(2000, 1000);  // 2:1, wider than the 1.8 the layouts use
    PopUp_Buttons* home = nullptr;
    bench.Eng().Scenes().Register("Corner", [&] {
        inputtest::MakeCamera();
        home = MakeCorner(PopUp_Buttons::POPUP_BUTTONS_TYPE::menu);
    });
    bench.Load("Corner");
    bench.Frames(1);
    const Vec2 screen = UsefulFeatures::CameraSize();
    // The width is capped: 768 * 1.8 = 1382.4 units, where a 2:1 view of that height would be
    // 1536.
    EXPECT_NEAR(screen.x, 768.0f * 1.8f, 0.01f);
    const Bounds b = home->ButtonMesh()->WorldBounds();
    // The left edge belongs at -691.2 + 10 = -681.2, measured on the drawn mesh, so the picture's
    // own width doesn't matter.
    EXPECT_NEAR(b.Min().x, -screen.x / 2.0f + 10.0f, 0.5f);
    EXPECT_NEAR(home->Owner()->Position().y, screen.y / 2.0f - b.Size().y / 2.0f - 10.0f, 0.01f);
    RunState::Current().layout = {};
}

TEST(CornerButtonsTest, TheNextLevelButtonStaysDisabledUntilShowHasBroughtItUp) {
    RunState::Current().layout = {};
    Bench bench(1280, 720);
    PopUp_Buttons* next = nullptr;
    int clicks = 0;
    bench.Eng().Scenes().Register("Next", [&] {
        inputtest::MakeCamera();
        next = MakeCorner(PopUp_Buttons::POPUP_BUTTONS_TYPE::next_level);
        next->OnButtonClick = [&](ButtonsMain*) { ++clicks; };
    });
    bench.Load("Next");
    bench.Frames(1);
    EXPECT_TRUE(next->IsDisable());
    // Max().y is the top edge, so the whole picture is out of view, with one unit of slack.
    EXPECT_LT(next->ButtonMesh()->WorldBounds().Max().y, -384.0f + 1.0f) << "waits below the bottom edge";
    next->Show(0.5f);
    bench.Seconds(0.6f);
    EXPECT_TRUE(next->IsDisable()) << "still on its way";
    // 2.1 s after Show in all, by which time the slide must be over and the button enabled.
    bench.Seconds(1.5f);
    EXPECT_FALSE(next->IsDisable());
    // The mesh is measured only now, because the slide has moved it.
    bench.Tap(bench.ToScreen(next->ButtonMesh()->WorldBounds().center));
    EXPECT_EQ(clicks, 1);
    next->Hide();
    bench.Seconds(2.0f);
    EXPECT_TRUE(next->IsDisable());
    RunState::Current().layout = {};
}

TEST(CornerButtonsTest, ShowingAGameButtonTwiceSlidesItOnce) {
    RunState::Current().layout = {};
    Bench bench(1280, 720);
    GameButtons* back = nullptr;
    bench.Eng().Scenes().Register("Back", [&] {
        GameObject* camera = inputtest::MakeCamera();
        GameObject* o = SceneArt::Sprite("ui", "button_home", {0, 0, 0}, camera);
        back = o->AddComponent<GameButtons>();
        back->selfSprite = o->GetComponent<AtlasSprite>();
        back->buttonType = GameButtons::POPUP_BUTTONS_TYPE::back;
        // Starts as hidden, since Show on a button already shown does nothing.
        back->isShow = false;
    });
    bench.Load("Back");
    bench.Frames(1);
    back->Show();
    bench.Frames(10);
    const Vec3 midway = back->Owner()->LocalPosition();
    back->Show();  // already shown: nothing
    bench.Frames(1);
    // A slide begun again would not be lower than midway one frame later.
    EXPECT_LT(back->Owner()->LocalPosition().y, midway.y) << "the first slide goes on down";
    bench.Seconds(3.0f);
    const Vec2 screen = UsefulFeatures::CameraSize();
    // In a view 768 units high this is 384 - 80 - 10 = 294, local to the camera, the button's
    // parent.
    EXPECT_NEAR(back->Owner()->LocalPosition().y, screen.y / 2.0f - 80.0f - 10.0f, 2.0f);
    EXPECT_FALSE(Tween::IsTweening(back->Owner()));
    RunState::Current().layout = {};
}

TEST(CornerButtonsTest, TheBackKeyPressesTheHomeButtonUnlessItIsDisabledOrAWindowPausesTheGame) {
    struct Case {
        const char* what;
        PopUp_Buttons::POPUP_BUTTONS_TYPE type;
        bool disabled;
        bool paused;
        int clicks;
    };
    using T = PopUp_Buttons::POPUP_BUTTONS_TYPE;
    for (const Case& c : {Case{"home", T::menu, false, false, 1}, Case{"disabled", T::menu, true, false, 0},
                          Case{"paused", T::menu, false, true, 0}, Case{"next level", T::next_level, false, false, 0}}) {
        SCOPED_TRACE(c.what);
        Bench bench;
        PopUp_Buttons* button = nullptr;
        int clicks = 0;
        bench.Eng().Scenes().Register("Corner", [&] {
            inputtest::MakeCamera();
            button = MakeCorner(c.type);
            button->OnButtonClick = [&clicks](ButtonsMain*) { ++clicks; };
        });
        bench.Load("Corner");
        bench.Frames(1);
        // Set after the first frame, by which a next level button has disabled itself; enabling it
        // here means its zero clicks come from its type alone.
        button->SetIsDisable(c.disabled);
        if (c.paused) Time::SetTimeScale(0.0f);
        // Press and release go into separate frames, so one full key stroke must give exactly one
        // click or none.
        bench.App().QueueInput([] { Input::FeedKey(Key::Escape, true); });
        bench.Frames(1);
        bench.App().QueueInput([] { Input::FeedKey(Key::Escape, false); });
        bench.Frames(1);
        // The time scale is global and would otherwise stay at zero for the next case.
        Time::SetTimeScale(1.0f);
        EXPECT_EQ(clicks, c.clicks);
    }
}
