/*
 * Drives scene loading frame by frame and checks when a requested scene takes over, what survives
 * the switch and how progress is reported. A request only schedules the change, so the tests step
 * frames before they look for the root object that a scene's builder leaves behind. HeldLoadTest
 * ties each load to a job on a hand-driven worker, which lets a test decide whether the load time
 * or the work finishes first. The last test checks the order of a scene's roots as they are
 * destroyed and moved.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/BackgroundWorker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

class SceneTest : public EngineTest {
protected:
    // The last argument is the background load time in seconds. "One" leaves it out and takes the
    // default.
    SceneTest() {
        Eng().Scenes().Register("One", [] { GameObject::Create("one"); });
        Eng().Scenes().Register("Two", [] { GameObject::Create("two"); }, 0.5f);
    }
    // Looks only at the roots of the active scene, so children and objects in the persistent scene
    // are not found.
    bool Has(const std::string& name) { return Eng().ActiveScene().FindRoot(name) != nullptr; }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(Eng().Scenes().LoadScene("One"));
    // LoadScene has accepted the request, but the builder has not run yet.
    EXPECT_FALSE(Has("one"));
    StepFrames(1);
    EXPECT_TRUE(Has("one"));
    EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "One");
    Eng().Scenes().LoadScene("Two");
    StepFrames(1);
    EXPECT_FALSE(Has("one"));
    EXPECT_TRUE(Has("two"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndTheCurrentSceneKeepsRunning) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    // Both forms refuse an unknown name at once, with false or a null operation, so the step that
    // follows has no switch to make.
    EXPECT_FALSE(Eng().Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(Eng().Scenes().LoadSceneAsync("Nowhere"), nullptr);
    StepFrames(1);
    EXPECT_TRUE(Has("one"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Nowhere"));
}

TEST_F(SceneTest, ObjectKeptAcrossLoadsSurvivesASceneChange) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::Create("child", keeper);
    GameObject::DontDestroyOnLoad(keeper);
    // The raw pointer cannot tell whether its object still lives; the Ref is what the test asks
    // after the switch.
    Ref<GameObject> ref(keeper);
    Eng().Scenes().LoadScene("Two");
    StepFrames(2);
    EXPECT_TRUE(ref);
    EXPECT_NE(ref->Find("child"), nullptr);
    EXPECT_EQ(ref->GetScene(), &Eng().PersistentScene());
}

TEST_F(SceneTest, BackgroundLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    auto op = Eng().Scenes().LoadSceneAsync("Two");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    float last = 0.0f;
    // Twenty frames of 1/60 s make 1/3 s, short of the 0.5 s that "Two" takes.
    for (int i = 0; i < 20; ++i) {
        StepFrames(1);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_LT(op->Progress(), 0.9f) << "a 0.5 s load is not done after 1/3 s";
    // By now the load time is long past, so only the withheld permission keeps the operation at
    // 0.9 and the old scene active.
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(Has("one"));
    op->SetAllowSceneActivation(true);
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(Has("two"));
    EXPECT_FALSE(Has("one"));
}

// A listener that holds every load on one job of the (manual) worker, as the picture and sound
// decoders do; the job fills `filled`.
class HeldLoadTest : public SceneTest {
protected:
    // With the worker in manual mode a submitted job stays pending until RunPendingNow is called
    // or a load waits for it.
    HeldLoadTest() {
        Eng().Worker().SetManual(true);
        Eng().Scenes().AddLoadListener([this](AsyncOperation& op) {
            heard.push_back(op.SceneName() + (op.IsPlainLoad() ? " (plain)" : ""));
            // The job gets its own shared pointer to the counter, so it does not reach through the
            // fixture when it runs.
            auto buffer = filled;
            tickets.push_back(Eng().Worker().Submit([buffer] { ++*buffer; }));
            op.HoldFor(tickets.back());
            op.HoldFor(nullptr);  // ignored
        });
        // Copies the counter at the moment the scene is built. A value still at -1 means that the
        // builder never ran.
        Eng().Scenes().Register("Reads", [this] { seenByBuilder = *filled; });
    }
    std::shared_ptr<int> filled = std::make_shared<int>(0);
    std::vector<std::shared_ptr<WorkTicket>> tickets;
    std::vector<std::string> heard;
    int seenByBuilder = -1;
};

TEST_F(HeldLoadTest, ProgressStaysBelowNinetyPercentUntilTheTimeHasPassedAndTheWorkIsDone) {
    // Without this, the frame in which the load time passes would wait for the job, and progress
    // could not be seen standing still.
    Eng().Scenes().SetBlockOnHeldWork(false);
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    Eng().Worker().RunPendingNow();
    auto op = Eng().Scenes().LoadSceneAsync("Two");
    ASSERT_EQ(heard, (std::vector<std::string>{"One (plain)", "Two"})) << "heard before LoadSceneAsync returns";
    // Work done early does not shorten the load time.
    Eng().Worker().RunPendingNow();
    // Half of the 0.5 s that "Two" takes, with its job already done.
    StepSeconds(0.25f);
    EXPECT_LT(op->Progress(), 0.9f);
    // Work not done keeps it just under 0.9 however long it takes, and the old scene runs on.
    auto second = Eng().Scenes().LoadSceneAsync("Reads");
    float last = 0.0f;
    // 300 frames are 5 s, far beyond the load times of both operations.
    for (int i = 0; i < 300; ++i) {
        StepFrames(1);
        EXPECT_GE(second->Progress(), last);
        last = second->Progress();
    }
    EXPECT_TRUE(Has("two")) << "the first load, whose work is done, activated";
    EXPECT_GE(second->Progress(), 0.89f);
    EXPECT_LT(second->Progress(), 0.9f);
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "Two");
    Eng().Worker().RunPendingNow();
    StepFrames(1);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "Reads");
    // One job each for "One", "Two" and "Reads".
    EXPECT_EQ(seenByBuilder, 3) << "the builder sees what every held job made";
}

TEST_F(HeldLoadTest, BlockingOnHeldWorkActivatesOnTheSameFrameAsAnUnheldLoad) {
    // The default (headless runs, tests): the frame the time passes waits for the work instead.
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    auto op = Eng().Scenes().LoadSceneAsync("Reads");  // 0.25 s: 15 frames
    // 14 frames are about 0.233 s; the fifteenth reaches 0.25 s. Nothing has run the manual worker
    // by then, so that frame has to get the job done itself before it activates the scene.
    StepFrames(14);
    EXPECT_LT(op->Progress(), 0.9f);
    EXPECT_FALSE(tickets.back()->IsDone());
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(seenByBuilder, 2);
}

TEST_F(HeldLoadTest, APlainLoadSwitchesAtTheEndOfTheFrameAfterWaitingForItsWork) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    Eng().Scenes().SetBlockOnHeldWork(false);  // plain loads never take more frames
    Eng().Scenes().LoadScene("Reads");
    // The job is still pending when the request returns, so the count of 2 below shows that the
    // switch waited for it.
    EXPECT_FALSE(tickets.back()->IsDone());
    StepFrames(1);
    EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "Reads");
    EXPECT_EQ(seenByBuilder, 2);
}

// Roots keep the order they became roots in whatever leaves, a few or most of them at once, and
// one moved under another and back is the newest root.
TEST_F(SceneTest, RootsKeepTheirOrderAsOthersLeave) {
    Eng().Scenes().Register("Many", [] {
        for (int i = 0; i < 300; ++i) GameObject::Create("r" + std::to_string(i));
    });
    Eng().Scenes().LoadScene("Many");
    StepFrames(1);
    Scene& scene = Eng().ActiveScene();
    auto names = [&scene] {
        std::vector<std::string> out;
        for (const auto& root : scene.RootObjects()) out.push_back(root->Name());
        return out;
    };
    // Every third one goes (fewer holes than roots), then all but every tenth of the rest.
    for (int i = 0; i < 300; i += 3) GameObject::Destroy(scene.FindRoot("r" + std::to_string(i)));
    // The first round removes 100 of 300 roots. The second removes 180 of the remaining 200 and
    // leaves r1, r11, r31, r41 and so on, 20 in all.
    StepFrames(1);
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 != 0) expected.push_back("r" + std::to_string(i));
    }
    EXPECT_EQ(names(), expected);
    for (int i = 0; i < 300; ++i) {
        if (i % 3 != 0 && i % 10 != 1) GameObject::Destroy(scene.FindRoot("r" + std::to_string(i)));
    }
    StepFrames(1);
    expected.clear();
    for (int i = 0; i < 300; ++i) {
        if (i % 3 != 0 && i % 10 == 1) expected.push_back("r" + std::to_string(i));
    }
    EXPECT_EQ(names(), expected);
    GameObject* first = scene.FindRoot("r1");
    first->SetParent(scene.FindRoot("r11"));
    EXPECT_EQ(scene.FindRoot("r1"), nullptr);
    first->SetParent(nullptr);
    // r1 left the front of the list when it got a parent and rejoined at the back, so the expected
    // order is the old one rotated by one: r11 first, r1 last.
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(scene.FindRoot("r1"), first);
}
