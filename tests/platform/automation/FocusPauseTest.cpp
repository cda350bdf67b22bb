// A window that loses the focus (another program in front, minimised) holds the game still: a child
// who comes back finds nothing fallen, run out or come in unseen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChannelFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

using nlohmann::json;

namespace enginetest {
namespace {

// Every kind of motion the game has: game and real time, a tween on each clock, delayed calls on
// each clock, a routine on each, and an Update that counts frames rather than seconds.
class Busy : public engine::Component {
public:
    int updates = 0;
    int gameCalls = 0;
    int realCalls = 0;
    int gameWaits = 0;
    int realWaits = 0;

    void Begin() {
        engine::Tween::Move(Owner(), {1000, 0, 0}, 10.0f);
        engine::Tween::Scale(Owner(), {5, 5, 5}, 10.0f).SetIgnoreTimeScale();
        for (int i = 1; i <= 40; ++i) {
            Invoke("Game", 0.05f * static_cast<float>(i), [this] { ++gameCalls; });
            Invoke("Real", 0.05f * static_cast<float>(i), [this] { ++realCalls; }, Clock::Real);
        }
        StartRoutine(Waits(false));
        StartRoutine(Waits(true));
    }

protected:
    void Update() override { ++updates; }

private:
    engine::Routine Waits(bool real) {
        for (;;) {
            if (real) {
                co_await engine::WaitRealSeconds{0.1f};
                ++realWaits;
            } else {
                co_await engine::WaitSeconds{0.1f};
                ++gameWaits;
            }
        }
    }
};

struct Snapshot {
    double gameTime, realTime;
    long long frame;
    engine::Vec3 position, scale;
    int updates, gameCalls, realCalls, gameWaits, realWaits;

    static Snapshot Of(engine::GameObject* o, const Busy& b) {
        return {engine::Time::TimeSinceStartPrecise(), engine::Time::RealTimePrecise(), engine::Time::FrameCount(),
                o->Position(), o->LocalScale(), b.updates, b.gameCalls, b.realCalls, b.gameWaits, b.realWaits};
    }
    bool operator==(const Snapshot&) const = default;
};

TEST_F(ChannelTest, NothingMovesInAnUnfocusedSecondAndAllGoesOnWhenTheFocusComesBack) {
    bench.Load("Board");
    engine::GameObject* mover = engine::GameObject::Create("mover");
    Busy* busy = mover->AddComponent<Busy>();
    bench.Frames(1);
    busy->Begin();
    bench.Frames(20);
    const Snapshot before = Snapshot::Of(mover, *busy);
    ASSERT_GT(before.gameCalls, 0);
    ASSERT_GT(before.realWaits, 0);

    EXPECT_TRUE(Send(R"({"cmd":"focus","focused":false})")["ok"].get<bool>());
    EXPECT_TRUE(bench.App().Paused());
    EXPECT_TRUE(engine::AudioDevice::Paused());
    // The frame the focus went in already holds still.
    const Snapshot away = Snapshot::Of(mover, *busy);
    EXPECT_TRUE(away == before);
    EXPECT_TRUE(Send(R"({"cmd":"seconds","t":1})")["ok"].get<bool>());
    const Snapshot later = Snapshot::Of(mover, *busy);
    EXPECT_TRUE(later == before) << "after an unfocused second: game time " << later.gameTime << " (was "
                                 << before.gameTime << "), x " << later.position.x << " (was " << before.position.x
                                 << "), updates " << later.updates << " (were " << before.updates << ")";

    // A click while away (the release comes before the focus does) reaches the game when it goes on:
    // no press is lost halfway, which would leave a drag held.
    const std::size_t presses = recorder->mousePresses.size();
    Send(R"({"cmd":"tap","x":300,"y":200})");
    EXPECT_EQ(recorder->mousePresses.size(), presses) << "nothing runs while away";

    Send(R"({"cmd":"focus","focused":true})");
    EXPECT_FALSE(bench.App().Paused());
    EXPECT_FALSE(engine::AudioDevice::Paused());
    bench.Frames(30);
    const Snapshot back = Snapshot::Of(mover, *busy);
    ASSERT_EQ(recorder->mousePresses.size(), presses + 1) << "the click made while away arrives";
    EXPECT_EQ(recorder->mousePresses.back(), (engine::Vec2{300, 200}));
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "and its release with it";
    EXPECT_GT(back.frame, before.frame);
    EXPECT_GT(back.position.x, before.position.x);
    EXPECT_GT(back.scale.x, before.scale.x);
    EXPECT_GT(back.gameCalls, before.gameCalls);
    EXPECT_GT(back.realCalls, before.realCalls);
    EXPECT_GT(back.gameWaits, before.gameWaits);
    EXPECT_GT(back.realWaits, before.realWaits);
    // The time away is no time at all: the game goes on from where it stood, frame for frame.
    EXPECT_NEAR(back.gameTime - before.gameTime, 30.0 / 60.0 + 1.0 / 60.0, 1e-4);
}

}  // namespace
}  // namespace enginetest
