/*
 * Steps the engine and checks which named delayed calls on a component have run. Note builds a
 * callback that appends a label to the shared list fired, so one comparison covers both which
 * calls ran and in what order. The tests schedule first, then step, since nothing is expected to
 * fire inside Invoke itself.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
class Host : public Component {};
}  // namespace

class DelayedCallTest : public EngineTest {
protected:
    // The EngineTest base is constructed before this initializer runs, so objects can already be
    // created here.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> fired;
    auto Note(std::string what) {
        return [this, what] { fired.push_back(what); };
    }
};

TEST_F(DelayedCallTest, FiresOnTheFirstFrameAtOrAfterItsDelay) {
    host->Invoke("Go", 0.5f, Note("go"));
    // A frame is 1/60 s, so 0.5 s is 30 frames: after 29 the call must still be pending.
    StepFrames(29);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(host->IsInvoking("Go"));
    StepFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"go"}));
    EXPECT_FALSE(host->IsInvoking("Go"));
}

TEST_F(DelayedCallTest, SameNameTwiceKeepsBothAndCancelByNameDropsBoth) {
    host->Invoke("Go", 0.1f, Note("first"));
    host->Invoke("Go", 0.2f, Note("second"));
    host->Invoke("Other", 0.2f, Note("other"));
    // 0.15 s falls between the two delays, so one "Go" has fired and the other keeps IsInvoking
    // true until the cancel.
    StepSeconds(0.15f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(host->IsInvoking("Go"));
    host->CancelInvoke("Go");
    StepSeconds(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "other"}));
}

TEST_F(DelayedCallTest, TimeScaleZeroHoldsGameTimeCallsButNotRealTimeOnes) {
    host->Invoke("Game", 0.5f, Note("game"));
    host->Invoke("Real", 0.5f, Note("real"), Component::Clock::Real);
    Time::SetTimeScale(0.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.0f);
    // Game time stood still for the 2 s at scale 0, so the call still has its whole 0.5 s to wait.
    StepSeconds(0.6f);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

TEST_F(DelayedCallTest, DestroyedOwnersCallsNeverFireEvenWhenDestroyedFromACall) {
    host->Invoke("Kill", 0.1f, [this] {
        fired.push_back("kill");
        GameObject::Destroy(host->Owner());
    });
    host->Invoke("After", 0.1f, Note("after"));  // due in the same frame
    host->Invoke("Later", 1.0f, Note("later"));
    StepSeconds(2.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"kill"}));
}

TEST_F(DelayedCallTest, ACallMayCancelAnotherDueInTheSameFrame) {
    host->Invoke("A", 0.1f, [this] {
        fired.push_back("a");
        host->CancelInvoke("B");
    });
    host->Invoke("B", 0.1f, Note("b"));
    StepSeconds(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
}

TEST_F(DelayedCallTest, RescheduleFromItsOwnCallWaitsForTheNextFrameEvenWithZeroDelay) {
    int count = 0;
    // The lambda refers to itself by reference, so tick has to outlive the steps below.
    std::function<void()> tick = [&] {
        ++count;
        host->Invoke("Tick", 0.0f, tick);
    };
    host->Invoke("Tick", 0.0f, tick);
    StepFrames(3);
    EXPECT_EQ(count, 3);
}
