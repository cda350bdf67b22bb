/*
 * Runs coroutines on a component and checks when they resume, what stops them and which clock
 * their waits follow. Runner's routines leave their trace in frames or steps, which the tests read
 * between engine steps. StartRoutine runs the code up to the first co_await straight away, so
 * counts include that part before any frame is stepped.
 */
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class Runner : public Component {
public:
    std::vector<long long> frames;
    int steps = 0;

    // Records before each wait, so the resume after the last wait ends the loop without adding a
    // frame.
    Routine EachFrame(int count) {
        for (int i = 0; i < count; ++i) {
            frames.push_back(Time::FrameCount());
            co_await NextFrame{};
        }
    }
    Routine AfterGameSeconds(float s) {
        co_await WaitSeconds{s};
        ++steps;
    }
    Routine AfterRealSeconds(float s) {
        co_await WaitRealSeconds{s};
        ++steps;
    }
    Routine StopsItself() {
        ++steps;
        // Stopping does not cut the running step short; the routine goes on to its next co_await
        // and is simply not resumed from there.
        StopAllRoutines();
        co_await NextFrame{};
        ++steps;  // never reached
    }
    Routine Forever() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

}  // namespace

class RoutineTest : public EngineTest {
protected:
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsItsFirstPartAtOnceThenOncePerFrame) {
    StepFrames(1);
    const long long now = Time::FrameCount();
    runner->StartRoutine(runner->EachFrame(3));
    EXPECT_EQ(runner->frames, (std::vector<long long>{now}));
    StepFrames(5);
    EXPECT_EQ(runner->frames, (std::vector<long long>{now, now + 1, now + 2}));
}

TEST_F(RoutineTest, GameSecondsWaitForTheTimeScaleRealSecondsDoNot) {
    runner->StartRoutine(runner->AfterGameSeconds(0.5f));
    runner->StartRoutine(runner->AfterRealSeconds(0.5f));
    Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    // Only the real-time wait has finished, as game time stood still for the whole second.
    EXPECT_EQ(runner->steps, 1);
    Time::SetTimeScale(1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
    const auto id = runner->StartRoutine(runner->StopsItself());
    StepFrames(3);
    EXPECT_EQ(runner->steps, 1);
    EXPECT_FALSE(runner->IsRoutineRunning(id));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesAndDestroyFreesThem) {
    runner->StartRoutine(runner->Forever());
    StepFrames(2);
    // One step at the start plus one for each of the two frames.
    EXPECT_EQ(runner->steps, 3);
    runner->Owner()->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(runner->steps, 3);
    runner->Owner()->SetActive(true);
    // A new routine is needed, since deactivation ended the first one; this one is still suspended
    // when its owner is destroyed.
    runner->StartRoutine(runner->Forever());
    GameObject::Destroy(runner->Owner());
    StepFrames(2);  // the sanitizer build checks that the coroutine frame is freed
}
