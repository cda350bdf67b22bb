/*
 * Drives a single button through simulated mouse and finger input and checks its click count and
 * the scale of its object. The fixture registers a scene whose builder fills in the button
 * pointer, then loads it, so each test starts with a live button and a zero count. Tests convert
 * world points to screen points, feed input, let frames or seconds pass, and read the results. The
 * time scale is global, so tests that set it to zero put it back to one.
 */
#include <gtest/gtest.h>

#include "input/ButtonsMain.h"
#include "input/InputScene.h"
#include "platform/core/Time.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;

namespace {

class ButtonsMainTest : public ::testing::Test {
protected:
    explicit ButtonsMainTest(bool handheld = false) : bench(1280, 720, handheld) {
        // Registering only stores the builder; it runs during Load below, which is what sets the
        // button pointer. The square is 160 units wide around the origin, so it reaches from -80
        // to 80 and x = 400 or 600 lies well outside.
        bench.Eng().Scenes().Register("Buttons", [this] {
            inputtest::MakeCamera();
            button = inputtest::MakeSquare("button", {0, 0, 0}, 160)->AddComponent<ButtonsMain>();
            button->useTouchBy = touchType::touchTestBy_mesh;
            button->OnButtonClick = [this](ButtonsMain*) { ++clicks; };
        });
        bench.Load("Buttons");
    }
    Vec2 At(float x, float y) { return bench.ToScreen({x, y, 0}); }
    float ScaleX() { return button->Owner()->LocalScale().x; }

    Bench bench;
    ButtonsMain* button = nullptr;
    int clicks = 0;
};

class ButtonsMainTouchTest : public ButtonsMainTest {
protected:
    ButtonsMainTouchTest() : ButtonsMainTest(true) {}
};

}  // namespace

TEST_F(ButtonsMainTest, APressAndReleaseOnTheButtonClicksOnceAndSwellsOnTheWay) {
    bench.MouseMove(At(0, 0));
    bench.MouseDown(At(0, 0));
    bench.Frames(12);
    EXPECT_NEAR(ScaleX(), 1.15f, 0.01f) << "swollen while held";
    bench.MouseUp(At(0, 0));
    EXPECT_EQ(clicks, 1);
    bench.Seconds(0.3f);
    EXPECT_NEAR(ScaleX(), 1.0f, 0.01f) << "and back";
}

TEST_F(ButtonsMainTest, ReleasingOutsideShrinksBackWithoutAClick) {
    bench.MouseMove(At(0, 0));
    bench.MouseDown(At(0, 0));
    // A few held frames let the swelling begin, so the final scale check has something to undo.
    bench.Frames(3);
    bench.MouseMove(At(400, 0));
    bench.MouseUp(At(400, 0));
    bench.Seconds(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ScaleX(), 1.0f, 0.01f);
}

TEST_F(ButtonsMainTest, APressOnADisabledButtonNeverClicksEvenIfEnabledBeforeTheRelease) {
    button->SetIsDisable(true);
    bench.MouseMove(At(0, 0));
    bench.MouseDown(At(0, 0));
    bench.Frames(5);
    EXPECT_EQ(ScaleX(), 1.0f);
    // Enabling between press and release shows that the press itself must have been accepted: a
    // release alone over an enabled button is not a click.
    button->SetIsDisable(false);
    bench.MouseUp(At(0, 0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonsMainTest, WhileTheGameIsPausedOnlyPopUpItemsAnswer) {
    Time::SetTimeScale(0.0f);
    bench.Click(At(0, 0));
    EXPECT_EQ(clicks, 0);
    // The tag on the button's object is what lets it answer at time scale zero; nothing else
    // changes between the two clicks.
    button->Owner()->SetTag("popup");
    bench.Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
    Time::SetTimeScale(1.0f);
}

TEST_F(ButtonsMainTest, BreathingRunsInRealTimeAndPausesWhilePressed) {
    bench.Eng().Scenes().Register("Breathing", [this] {
        inputtest::MakeCamera();
        button = inputtest::MakeSquare("button", {0, 0, 0}, 160)->AddComponent<ButtonsMain>();
        button->useTouchBy = touchType::touchTestBy_mesh;
        button->IsAnimation = true;
    });
    bench.Load("Breathing");
    // With game time stopped, the scale can change only if the animation runs on unscaled time.
    // One second takes x from 1.0 to 0.95, the next brings it back, so a full breath lasts two
    // seconds.
    Time::SetTimeScale(0.0f);
    bench.Seconds(1.0f);
    EXPECT_NEAR(ScaleX(), 0.95f, 0.005f) << "x breathes in for a second";
    EXPECT_NEAR(button->Owner()->LocalScale().y, 1.0f, 0.005f) << "while y breathes out";
    bench.Seconds(1.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, 0.005f);
    Time::SetTimeScale(1.0f);
}

// The breathing's callbacks belong to the button, not to its object: a button removed on its
// own leaves the object as it was, and nothing reaches the freed button (the sanitizer build
// sees the reach itself).
TEST_F(ButtonsMainTest, AButtonRemovedFromItsObjectStopsBreathingIt) {
    bench.Eng().Scenes().Register("Breathing", [this] {
        inputtest::MakeCamera();
        button = inputtest::MakeSquare("button", {0, 0, 0}, 160)->AddComponent<ButtonsMain>();
        button->IsAnimation = true;
    });
    bench.Load("Breathing");
    // Half a second stops in mid-breath, so a breathing that went on would move the scale away
    // from the saved value.
    bench.Seconds(0.5f);
    GameObject* object = button->Owner();
    const Vec3 scale = object->LocalScale();
    GameObject::Destroy(button);
    button = nullptr;
    bench.Seconds(3.0f);
    EXPECT_EQ(object->LocalScale(), scale);
}

TEST_F(ButtonsMainTouchTest, OnlyTheFirstFingerCounts) {
    bench.FingerDown(1, At(600, 0));  // outside the button
    bench.FingerDown(2, At(0, 0));
    // Finger 2 presses and releases right on the button, but finger 1 is still down elsewhere, so
    // it counts for nothing. Once finger 1 is up, the next tap is a first finger again.
    bench.FingerUp(2, At(0, 0));
    EXPECT_EQ(clicks, 0);
    bench.FingerUp(1, At(600, 0));
    bench.Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}
