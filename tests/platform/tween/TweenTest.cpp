#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AllocationCount.h"
#include "platform/core/ColorTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/FloatCallback.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
class Tint : public Component, public ColorTarget {
public:
    Rgba color{1, 1, 1, 1};
    Rgba TweenColor() const override { return color; }
    void SetTweenColor(const Rgba& c) override { color = c; }
};

// Sets tweens whose callbacks reach into its own members, as a game component does.
class Fader : public Component {
public:
    std::vector<std::string>* log = nullptr;  // outlives the component
    float value = 0.0f;
    void StartOn(GameObject* target) {
        Tween::Value(target, 0.0f, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnStart(this, [this] { log->push_back("start"); })
            .OnUpdate(this, [this](float v) { value = v; })
            .OnComplete(this, [this] { log->push_back("complete " + std::to_string(value)); });
        Tween::Value(target, Vec3{}, Vec3{1, 1, 1}, 1.0f).OnUpdateVec3(this, [this](const Vec3& v) { value = v.x; });
    }
};
}  // namespace

class TweenTest : public EngineTest {
protected:
    GameObject* obj = GameObject::Create("obj");
    std::vector<std::string> events;
};

TEST_F(TweenTest, MoveReachesItsTargetExactlyAtItsTimeAndCallsBackInOrder) {
    obj->SetPosition({0, 0, 5});
    Tween::Move(obj, {100, 0, 5}, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("complete"); });
    StepFrames(30);
    EXPECT_NEAR(obj->Position().x, 50.0f, 0.01f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    StepFrames(30);
    EXPECT_EQ(obj->Position(), (Vec3{100, 0, 5}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(Tween::IsTweening(obj));
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadThen) {
    Tween::MoveLocal(obj, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    StepSeconds(0.25f);
    obj->SetLocalPosition({-10, 0, 0});  // moved before the tween starts
    StepSeconds(0.25f);
    StepSeconds(0.25f);
    EXPECT_NEAR(obj->LocalPosition().x, 0.0f, 0.01f);
    StepSeconds(0.3f);
    EXPECT_EQ(obj->LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, SpeedTurnsDistanceIntoTime) {
    obj->SetPosition({0, 0, 0});
    bool done = false;
    Tween::Move(obj, {0, 200, 0}, 99.0f).SetSpeed(200.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    StepFrames(59);
    EXPECT_FALSE(done);
    StepFrames(1);
    EXPECT_TRUE(done) << "200 units at 200 units per second take 1 s";
}

// Tweens in mid flight take a short way through the pass, open to times it can trust; a time
// outside them, or one that a speed sets only at the start, must run the same.
TEST_F(TweenTest, EveryLengthRunsItsTimeWhetherGivenOrMadeFromASpeed) {
    struct Case {
        float time;   // as given when the tween is made
        float speed;  // 0: none
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f},
        {150.0f, 0.0f, 150.0f},  // longer than the short way takes
        {0.5f, 0.05f, 200.0f},   // made short, long once its speed sets its time
        {500.0f, 10.0f, 1.0f},   // made long, short once its speed sets its time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        GameObject* o = GameObject::Create("mover");
        bool done = false;
        Tween& t = Tween::MoveLocal(o, {10, 0, 0}, c.time).SetEase(Ease::Linear).OnComplete([&] { done = true; });
        if (c.speed > 0.0f) t.SetSpeed(c.speed);
        const int frames = static_cast<int>(std::lround(c.expected / enginetest::kFrame));
        StepFrames(frames / 4);
        EXPECT_NEAR(o->LocalPosition().x, 2.5f, 0.01f);
        EXPECT_FALSE(done);
        // Frame times summed over minutes drift by a few milliseconds: one frame more covers it.
        StepFrames(frames - frames / 4 + 1);
        EXPECT_TRUE(done);
        EXPECT_EQ(o->LocalPosition().x, 10.0f);
        GameObject::Destroy(o);  // its tween, if still running, never calls back into `done`
    }
}

TEST_F(TweenTest, PingPongGoesThereAndBackAndCompletesAfterItsCycles) {
    int completes = 0;
    Tween::Value(obj, 0.0f, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoopPingPong(1)
        .OnUpdate([&](float v) { events.push_back(std::to_string(static_cast<int>(v * 100 + 0.5f))); })
        .OnComplete([&] { ++completes; });
    StepSeconds(0.5f);
    EXPECT_EQ(events.back(), "100");
    StepSeconds(0.25f);
    EXPECT_EQ(events.back(), "50");
    StepSeconds(0.25f);
    EXPECT_EQ(events.back(), "0");
    EXPECT_EQ(completes, 1);
    // A ping-pong for ever never completes.
    Tween::Scale(obj, {2, 2, 2}, 0.1f).SetLoopPingPong();
    StepSeconds(3.0f);
    EXPECT_TRUE(Tween::IsTweening(obj));
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
    float game = 0.0f, real = 0.0f;
    Tween::Value(obj, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&](float v) { game = v; });
    Tween::Value(obj, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale().OnUpdate([&](float v) { real = v; });
    Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenTest, AnObjectDestroyedInItsOwnCallbackNeverCallsBackAgain) {
    int updates = 0;
    bool completed = false;
    Tween::Value(obj, 0.0f, 1.0f, 1.0f)
        .OnUpdate([&](float) {
            ++updates;
            GameObject::Destroy(obj);
        })
        .OnComplete([&] { completed = true; });
    Tween::Move(obj, {5, 5, 0}, 0.1f).OnComplete([&] { completed = true; });
    StepSeconds(2.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenSystem::Get().LiveCount(), 0u);
}

TEST_F(TweenTest, StopPauseAndResumeActOnAllTweensOfTheObject) {
    bool completed = false;
    Tween::Scale(obj, {3, 3, 3}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    StepSeconds(0.5f);
    Tween::Pause(obj);
    const Vec3 paused = obj->LocalScale();
    StepSeconds(1.0f);
    EXPECT_EQ(obj->LocalScale(), paused);
    Tween::Resume(obj);
    StepSeconds(0.5f);
    EXPECT_TRUE(completed);

    completed = false;
    Tween::RotateZ(obj, 90.0f, 1.0f).OnComplete([&] { completed = true; });
    StepSeconds(0.5f);
    Tween::Stop(obj);
    StepSeconds(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_LT(obj->LocalEulerAngles().z, 90.0f);
}

TEST_F(TweenTest, ColourTweenDrivesTheObjectsColourTarget) {
    auto* tint = obj->AddComponent<Tint>();
    Tween::Color(obj, {1, 0, 0, 0}, 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(tint->color.g, 0.5f, 0.01f);
    StepSeconds(0.5f);
    EXPECT_EQ(tint->color, (Rgba{1, 0, 0, 0}));
}

TEST_F(TweenTest, ATweenStartedFromACompletionRunsFromTheNextFrame) {
    Tween::MoveLocal(obj, {10, 0, 0}, 0.1f).OnComplete([&] {
        Tween::MoveLocal(obj, {0, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("back"); });
    });
    StepSeconds(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"back"}));
    EXPECT_EQ(obj->LocalPosition(), (Vec3{0, 0, 0}));
}

// A component destroyed on its own, while its object and its tweens live on, is never called
// back: its callbacks die with it (on its own object or on another one).
TEST_F(TweenTest, GuardedCallbacksAreSkippedOnceTheirComponentIsDestroyed) {
    GameObject* other = GameObject::Create("other");
    for (GameObject* target : {obj, other}) {
        SCOPED_TRACE(target->Name());
        events.clear();
        auto* fader = obj->AddComponent<Fader>();
        fader->log = &events;
        fader->StartOn(target);
        StepFrames(3);
        EXPECT_EQ(events, (std::vector<std::string>{"start"}));
        GameObject::Destroy(fader);
        StepSeconds(2.0f);
        EXPECT_EQ(events, (std::vector<std::string>{"start"}));
        EXPECT_FALSE(Tween::IsTweening(target)) << "the tweens themselves still run out";
    }
    // A living guard calls back as usual.
    events.clear();
    auto* fader = obj->AddComponent<Fader>();
    fader->log = &events;
    fader->StartOn(other);
    StepSeconds(1.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete 1.000000"}));
}

TEST_F(TweenTest, AGuardedCallIsSkippedOnlyOnceItsGuardIsGone) {
    int calls = 0;
    auto* guard = obj->AddComponent<Tint>();
    auto guarded = Guarded(guard, [&](int n) { calls += n; });
    auto unguarded = Guarded(nullptr, [&](int n) { calls += 10 * n; });
    guarded(1);
    unguarded(1);
    GameObject::Destroy(guard);
    guarded(1);
    unguarded(1);
    EXPECT_EQ(calls, 21);
}

// The store reuses a finished tween's slot for the next one made: an old id must never find the
// newcomer, and of two tweens on one property the one made later still has the last word, whatever
// slots they sit in.
TEST_F(TweenTest, ReusedSlotsKeepOldIdsDeadAndTheLaterTweenWins) {
    GameObject* other = GameObject::Create("other");
    const Tween::Id first = Tween::MoveLocal(other, {0, 1, 0}, 0.1f).GetId();
    const Tween::Id slow = Tween::MoveLocal(obj, {-100, 0, 0}, 10.0f).SetEase(Ease::Linear).GetId();
    StepSeconds(0.2f);
    EXPECT_FALSE(Tween::IsRunning(first));

    // Made after the slow move, on the same property, in the slot the first tween left.
    const Tween::Id late = Tween::MoveLocal(obj, {100, 0, 0}, 1.0f).SetEase(Ease::Linear).GetId();
    EXPECT_NE(late, first);
    Tween::Stop(first);  // an id of the slot's earlier tween stops nothing
    EXPECT_TRUE(Tween::IsRunning(late));
    StepSeconds(0.5f);
    // Halfway from about -2 to 100; had the slow move the last word, x would be near -7.
    EXPECT_NEAR(obj->LocalPosition().x, 49.0f, 1.0f);
    EXPECT_TRUE(Tween::IsRunning(slow));
}

// Tweens that end leave holes in the store's running order, closed in one sweep once there are
// enough of them. The sweep must keep the order (the later tween still wins), and every id, held
// reference, stop and pause must still reach the tween it named, not the one that slid into place.
TEST_F(TweenTest, ClosingTheHolesOfEndedTweensKeepsOrderIdsAndReferences) {
    std::vector<GameObject*> short_;
    for (int i = 0; i < 6; ++i) {
        short_.push_back(GameObject::Create("short"));
        Tween::MoveLocal(short_.back(), {1, 0, 0}, 0.05f);
    }
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    const Tween::Id slowA = Tween::MoveLocal(a, {-100, 0, 0}, 10.0f).SetEase(Ease::Linear).GetId();
    Tween& heldB = Tween::MoveLocal(b, {100, 0, 0}, 1.0f).SetEase(Ease::Linear);
    const Tween::Id idC = Tween::MoveLocal(c, {100, 0, 0}, 1.0f).SetEase(Ease::Linear).GetId();
    const Tween::Id lateA = Tween::MoveLocal(a, {100, 0, 0}, 1.0f).SetEase(Ease::Linear).GetId();
    StepFrames(6);  // the six short ones have ended: more than a quarter of the store was holes
    for (GameObject* o : short_) EXPECT_EQ(o->LocalPosition().x, 1.0f);

    EXPECT_TRUE(Tween::IsRunning(slowA));
    EXPECT_TRUE(Tween::IsRunning(heldB.GetId()));
    EXPECT_EQ(heldB.Duration(), 1.0f);
    Tween::Stop(idC);
    Tween::Pause(b);
    EXPECT_TRUE(heldB.Paused());
    const float cAt = c->LocalPosition().x;
    const float bAt = b->LocalPosition().x;
    StepFrames(24);  // half a second in all
    EXPECT_EQ(c->LocalPosition().x, cAt) << "the stopped tween is the one that was named";
    EXPECT_FALSE(Tween::IsRunning(idC));
    EXPECT_EQ(b->LocalPosition().x, bAt) << "the paused tween is the one that was named";
    EXPECT_NEAR(a->LocalPosition().x, 50.0f, 0.5f) << "the later tween on a still has the last word";
    Tween::Resume(b);
    StepFrames(30);
    EXPECT_TRUE(Tween::IsRunning(slowA));
    EXPECT_TRUE(Tween::IsRunning(heldB.GetId()));
    EXPECT_FALSE(Tween::IsRunning(lateA));
    EXPECT_EQ(a->LocalPosition().x, 100.0f);
}

// A reference handed back stays valid while many more tweens are made (the store grows in chunks
// and never moves a tween), and a tween restarted from its own completion allocates nothing once
// the store has its room.
TEST_F(TweenTest, ReferencesHoldWhileTheStoreGrowsAndRestartsAllocateNothing) {
    Tween& held = Tween::MoveLocal(obj, {10, 0, 0}, 1.0f);
    for (int i = 0; i < 1000; ++i) Tween::Value(GameObject::Create("filler"), 0.0f, 1.0f, 0.05f);
    held.SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([this] { events.push_back("held"); });
    StepSeconds(1.0f);
    EXPECT_NEAR(obj->LocalPosition().x, 5.0f, 0.01f);
    StepSeconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"held"}));

    struct Loop {
        GameObject* host;
        int restarts = 0;
        float last = 0.0f;
        void Start() {
            Tween::Value(host, 0.0f, 1.0f, 0.1f)
                .SetEase(Ease::EaseOutBack)
                .OnUpdate([this](float v) { last = v; })
                .OnComplete([this] { ++restarts, Start(); });
        }
    };
    // The same from a component, its callbacks guarded by it, as a game sets them.
    struct GuardedLoop : Component {
        int restarts = 0;
        float last = 0.0f;
        void Begin() {
            Tween::Value(Owner(), 0.0f, 1.0f, 0.1f)
                .SetEase(Ease::EaseOutBack)
                .OnUpdate(this, [this](float v) { last = v; })
                .OnComplete(this, [this] { ++restarts, Begin(); });
        }
    };
    std::vector<Loop> loops(200, Loop{obj});
    for (Loop& l : loops) l.Start();
    std::vector<GuardedLoop*> guarded;
    for (int i = 0; i < 50; ++i) guarded.push_back(obj->AddComponent<GuardedLoop>());
    for (GuardedLoop* g : guarded) g->Begin();
    StepSeconds(0.5f);  // every loop restarted a few times: the store and its lists have their room
    const long long before = AllocationCount();
    const int restartsBefore = loops.front().restarts;
    const int guardedBefore = guarded.front()->restarts;
    StepSeconds(1.0f);
    EXPECT_GE(loops.front().restarts - restartsBefore, 9);
    EXPECT_GE(guarded.front()->restarts - guardedBefore, 9);
    EXPECT_GT(guarded.front()->last, 0.0f);
    if (AllocationsCounted()) {
        EXPECT_EQ(AllocationCount() - before, 0);
    }
}

// The update callback's holder: a small callable in place, a large one in a heap block, either
// carried through moves and let go exactly once; an empty slot stays empty; and a tween's value
// reaches the callable whichever way it was given.
TEST(FloatCallbackTest, HoldsSmallAndLargeCallablesAndLetsEachGoOnce) {
    auto token = std::make_shared<int>(0);
    float got = 0.0f;
    struct Large {
        std::shared_ptr<int> token;
        float* out;
        double padding[4] = {};
        void operator()(float v) const { *out = v + static_cast<float>(padding[0]); }
    };
    struct Case {
        const char* what;
        std::function<FloatCallback()> make;
        long long allocations;  // what making it costs the heap
    };
    const std::vector<Case> cases = {
        {"small", [&] { return FloatCallback([token, out = &got](float v) { *out = v; }); }, 0},
        {"large", [&] { return FloatCallback(Large{token, &got}); }, 1},
        {"std::function", [&] { return FloatCallback(std::function<void(float)>([token, out = &got](float v) { *out = v; })); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long long before = AllocationCount();
        FloatCallback first = c.make();
        EXPECT_LE(AllocationCount() - before, c.allocations);
        EXPECT_EQ(token.use_count(), 2);
        FloatCallback moved = std::move(first);
        EXPECT_FALSE(first);
        ASSERT_TRUE(moved);
        moved(0.25f);
        EXPECT_EQ(got, 0.25f);
        FloatCallback other;
        other = std::move(moved);
        other(0.5f);
        EXPECT_EQ(got, 0.5f);
        EXPECT_EQ(token.use_count(), 2) << "moves copy nothing";
        other = nullptr;
        EXPECT_FALSE(other);
        EXPECT_EQ(token.use_count(), 1) << "let go once";
    }
    EXPECT_FALSE(FloatCallback(std::function<void(float)>())) << "an empty slot clears";
}

TEST_F(TweenTest, AValueReachesItsCallbackGivenAsALambdaOrAsASlot) {
    float a = -1.0f, b = -1.0f;
    std::function<void(float)> slot = [&b](float v) { b = v; };
    Tween::Value(obj, 0.0f, 10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&a](float v) { a = v; });
    Tween::Value(obj, 0.0f, 10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate(slot);
    StepSeconds(0.5f);
    EXPECT_NEAR(a, 5.0f, 0.2f);
    EXPECT_EQ(a, b);
}
