/*
 * Checks the cover that fades the picture in and out: its timing, its callbacks and its lifetime.
 * Each test starts from the fixture's one cover, steps the engine by fixed amounts of time and
 * compares the alpha, where 1 is opaque and 0 is clear. The callbacks append to a shared list, so
 * its contents show which of them ran and in what order. A fade takes 0.8 s throughout, so 0.4 s
 * is its middle.
 */
#include <string>
#include <vector>

#include "app/CameraFadeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

class CameraFadeControllerTest : public enginetest::EngineTest {
protected:
    // Next is an empty scene for the test that changes scenes. The new cover gets one frame before
    // a test begins.
    CameraFadeControllerTest() {
        Eng().Scenes().Register("Next", [] {});
        fade = CameraFadeController::CreateCover();
        StepFrames(1);
    }
    CameraFadeController* fade;
    std::vector<std::string> calls;
};

TEST_F(CameraFadeControllerTest, StartsOpaqueFadesOutInItsTimeAndSwitchesTheCoverOff) {
    EXPECT_EQ(CameraFadeController::instance, fade);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    fade->FadeOut([&] { calls.push_back("start"); }, [&] { calls.push_back("done"); });
    StepSeconds(0.4f);
    EXPECT_NEAR(fade->Alpha(), 0.5f, 0.03f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    StepSeconds(0.4f);
    EXPECT_EQ(fade->Alpha(), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
    EXPECT_FALSE(fade->_spriteRenderer->Enabled()) << "a clear cover does not draw";

    fade->FadeIn();
    EXPECT_TRUE(fade->_spriteRenderer->Enabled()) << "the next fade switches it on again";
    StepSeconds(0.8f);
    EXPECT_EQ(fade->Alpha(), 1.0f);
    EXPECT_EQ(calls.size(), 2u) << "the form without callbacks cleared them";
}

TEST_F(CameraFadeControllerTest, ASecondFadeDropsTheFirstsCompletionAndTakesItsFullTime) {
    // The form with one callback runs it at the end of the fade, so "first" is still waiting when
    // the next fade replaces it at 0.4 s.
    fade->FadeOut([&] { calls.push_back("first"); });
    StepSeconds(0.4f);
    fade->FadeOut([&] { calls.push_back("second"); });
    // By now 1.1 s have passed since the first fade began, so an alpha above zero shows that the
    // second one did not inherit the first's clock.
    StepSeconds(0.7f);
    EXPECT_GT(fade->Alpha(), 0.0f);
    StepSeconds(0.1f);
    EXPECT_EQ(fade->Alpha(), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // Already clear: a fade still takes its time and still calls back.
    fade->FadeOut([&] { calls.push_back("third"); });
    StepSeconds(0.75f);
    EXPECT_EQ(calls.size(), 1u);
    StepSeconds(0.05f);
    EXPECT_EQ(calls.back(), "third");
}

TEST_F(CameraFadeControllerTest, RunsInRealTimeWhileThePopUpHoldsGameTime) {
    Time::SetTimeScale(0.0f);
    fade->FadeOut();
    StepSeconds(0.8f);
    EXPECT_EQ(fade->Alpha(), 0.0f);
}

TEST_F(CameraFadeControllerTest, OneCoverLivesForTheRunAndASceneCopyIsDestroyed) {
    Ref<CameraFadeController> first(fade);
    Eng().Scenes().LoadScene("Next");
    StepFrames(1);
    EXPECT_TRUE(first);
    CameraFadeController* copy = CameraFadeController::CreateCover();
    Ref<CameraFadeController> copyRef(copy);
    StepFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(CameraFadeController::instance, fade);
}

// A cover that lost its sprite still keeps its promise: the caller waiting on it goes on, after
// the usual time, and the log says what went wrong.
TEST_F(CameraFadeControllerTest, WithoutASpriteTheFadeLogsAnErrorAndStillCallsBack) {
    GameObject::Destroy(fade->_spriteRenderer.Get());
    StepFrames(1);
    fade->FadeIn([&] { calls.push_back("start"); }, [&] { calls.push_back("in"); });
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "fade"));
    StepSeconds(0.8f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "in"}));
    fade->FadeOut([&] { calls.push_back("out"); });
    StepSeconds(0.8f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "in", "out"}));
}

namespace {
// Waits on the run-long fade from a scene that may go before the fade ends.
class FadeWaiter : public Component {
public:
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void Wait(CameraFadeController* fade) {
        // Passing this as the guard ties both lambdas to the component's life; they read calls and
        // name through it and must not run after it is destroyed.
        fade->FadeOut(this, [this] { calls->push_back(name + " start"); }, [this] { calls->push_back(name + " done"); });
    }
};
}  // namespace

TEST_F(CameraFadeControllerTest, ACallbackGuardedByAComponentThatIsGoneIsSkipped) {
    GameObject* holder = GameObject::Create("holder");
    auto* gone = holder->AddComponent<FadeWaiter>();
    gone->calls = &calls;
    gone->name = "gone";
    gone->Wait(fade);
    // Destroyed before any frame runs, so the start callback is skipped along with the done one.
    GameObject::Destroy(gone);
    StepSeconds(0.8f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(fade->Alpha(), 0.0f) << "the fade itself runs on";

    auto* stays = holder->AddComponent<FadeWaiter>();
    stays->calls = &calls;
    stays->name = "stays";
    stays->Wait(fade);
    StepSeconds(0.8f);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays start", "stays done"}));
}
