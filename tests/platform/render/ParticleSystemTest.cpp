/*
 * Steps particle systems through simulated time and checks how many particles live, where they are
 * and what they submit for drawing. Most tests count particles, which works because MakeSystem()
 * gives lives of 100 seconds: the count then equals everything emitted so far. Bursts, rate over
 * time and distance moved are tested as separate sources, followed by endings, motion, time scale,
 * seeded repeats and the mesh. Settings are made before the first step, so they hold from the
 * start of the cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Resources.h"
#include "support/Bench.h"
#include "support/EngineTest.h"

using namespace engine;
using Range = ParticleSystem::Range;

namespace {

class ParticleSystemTest : public enginetest::EngineTest {
protected:
    // A system that shows every particle it ever made: long lives, no cap.
    ParticleSystem* MakeSystem(const char* name = "particles") {
        GameObject* o = GameObject::Create(name);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->SetTexture(Texture::Solid(2, 2, 0xFFFFFFFF, "dot"));
        ps->SetStartLifetime({100.0f, 100.0f});
        ps->SetMaxParticles(100000);
        return ps;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAndTheObjectDeactivatesWhenAllHaveDied) {
    ParticleSystem* ps = MakeSystem();
    ps->SetStartLifetime({0.3f, 0.6f});
    ps->SetDuration(0.5f);
    ps->AddBurst(0.0f, 25);
    StepFrames(1);
    EXPECT_EQ(ps->ParticleCount(), 25);
    EXPECT_TRUE(ps->IsPlaying());
    // Some particles may have died by now, since lives start at 0.3 s, but the 0.5 s cycle is
    // still running and keeps the object active.
    StepSeconds(0.45f);
    EXPECT_TRUE(ps->Owner()->ActiveSelf()) << "still emitting or showing particles";
    // About 0.7 s have passed in all, more than the 0.5 s cycle and the longest life of 0.6 s.
    StepSeconds(0.25f);  // past both the cycle and the longest life
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->Owner()->ActiveSelf()) << "a finished effect hands its object back";

    // A pool activates it again: it plays again from the start.
    ps->Owner()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    StepFrames(1);
    EXPECT_EQ(ps->ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, StopActionsAndEndings) {
    struct Case {
        const char* name;
        ParticleSystem::StopAction action;
        bool looping;
        bool callStop;
        bool expectActive;
        bool expectPlaying;
    };
    // The columns after the action are looping, whether Stop() is called, and then the expected
    // active and playing states. The second row shows that the two states are separate: the effect
    // is over, yet its object stays active.
    const Case cases[] = {
        {"finished, deactivates", ParticleSystem::StopAction::Deactivate, false, false, false, false},
        {"finished, stays active", ParticleSystem::StopAction::None, false, false, true, false},
        {"looping never finishes", ParticleSystem::StopAction::Deactivate, true, false, true, true},
        {"a stopped loop finishes", ParticleSystem::StopAction::Deactivate, true, true, false, false},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeSystem(c.name);
        ps->SetStartLifetime({0.2f, 0.2f});
        ps->SetDuration(0.3f);
        ps->SetLooping(c.looping);
        ps->SetStopAction(c.action);
        ps->AddBurst(0.1f, 3);
        StepFrames(1);
        // Stop() comes after one frame, before the burst at 0.1 s is due, so the loop is ended
        // early in its first cycle.
        if (c.callStop) ps->Stop();
        // Far longer than a 0.3 s cycle plus a 0.2 s life, so whatever can finish has finished.
        StepSeconds(2.0f);
        EXPECT_EQ(ps->Owner()->ActiveSelf(), c.expectActive) << c.name;
        EXPECT_EQ(ps->IsPlaying(), c.expectPlaying) << c.name;
    }
}

TEST_F(ParticleSystemTest, BurstsRepeatEveryCycleOfALoop) {
    ParticleSystem* ps = MakeSystem();
    ps->SetDuration(0.5f);
    ps->SetLooping(true);
    ps->AddBurst(0.0f, 4);
    ps->AddBurst(0.25f, 1);
    // The last burst counted is the one at 1.75 s. The next would come at 2.0 s, so stopping at
    // 1.9 s keeps clear of both.
    StepSeconds(1.9f);  // cycles starting at 0, 0.5, 1.0, 1.5: 4 cycles of 5
    EXPECT_EQ(ps->ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsSteadilyThroughTheCycle) {
    struct Case {
        float rate, duration, seconds;
        bool looping;
        int expected;
    };
    // The expected count is the rate times the emitting time. Without looping that time is cut at
    // the duration: 30 a second for 2 s gives 30 when the cycle lasts 1 s, but 60 when it loops.
    // At 7.5 a second less than one particle is due per frame, so dropping the fractions would
    // leave the count far below 30.
    const Case cases[] = {
        {30.0f, 5.0f, 2.0f, false, 60},
        {30.0f, 1.0f, 2.0f, false, 30},  // stops emitting when the cycle ends
        {30.0f, 1.0f, 2.0f, true, 60},
        {7.5f, 10.0f, 4.0f, false, 30},  // fractions carry over between frames
        {600.0f, 1.0f, 0.5f, false, 300},  // several a frame
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeSystem();
        ps->SetRateOverTime(c.rate);
        ps->SetDuration(c.duration);
        ps->SetLooping(c.looping);
        StepSeconds(c.seconds);
        // The tolerance of one allows for a particle that falls due right at the edge of the last
        // frame.
        EXPECT_NEAR(ps->ParticleCount(), c.expected, 1) << "rate " << c.rate << " for " << c.seconds << " s";
        GameObject::Destroy(ps->Owner());
    }
}

TEST_F(ParticleSystemTest, DistanceEmissionIsInProportionToTheWayMoved) {
    struct Case {
        float multiplier;
        float stepPerFrame;
        int frames;
        int expected;
    };
    // The expected count is multiplier times step times frames: 0.04 * 10 * 100 = 40. In the
    // fourth row one frame's move of 30 units makes 15 particles at once.
    const Case cases[] = {
        {0.04f, 10.0f, 100, 40},  // 1000 units
        {0.04f, 2.5f, 100, 10},   // slower: fewer, not the same per frame
        {0.1f, 10.0f, 50, 50},
        {0.5f, 30.0f, 10, 150},   // several on one frame's way
        {0.0f, 10.0f, 100, 0},    // the multiplier off: no trail
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeSystem();
        ps->SetLooping(true);
        ps->SetRateOverDistanceMultiplier(c.multiplier);
        // Runs one frame at the starting place, so the way moved is measured from there.
        StepFrames(1);
        for (int i = 1; i <= c.frames; ++i) {
            ps->Owner()->SetPosition({c.stepPerFrame * i, 0, 0});
            StepFrames(1);
        }
        EXPECT_NEAR(ps->ParticleCount(), c.expected, 1) << "multiplier " << c.multiplier << ", " << c.stepPerFrame << " a frame";
        // Standing still makes no more.
        const int before = ps->ParticleCount();
        StepFrames(30);
        EXPECT_EQ(ps->ParticleCount(), before);
        GameObject::Destroy(ps->Owner());
    }
}

TEST_F(ParticleSystemTest, ATrailSpreadsAlongTheWayNotInClumps) {
    ParticleSystem* ps = MakeSystem();
    ps->SetLooping(true);
    // Without speed each particle stays where it was born, so the bounds show the places of
    // emission.
    ps->SetStartSpeed({0.0f, 0.0f});
    ps->SetRateOverDistanceMultiplier(0.1f);
    StepFrames(1);
    ps->Owner()->SetPosition({100, 0, 0});  // one long jump in one frame: ten particles
    StepFrames(1);
    ASSERT_EQ(ps->ParticleCount(), 10);
    const Bounds b = ps->WorldBounds();
    // Ten particles over 100 units are about 10 units apart. If all were born where the jump
    // ended, the lower bound would lie near 100 and fail this check.
    EXPECT_LT(b.Min().x, 15.0f);
    EXPECT_GT(b.Max().x, 95.0f);
}

TEST_F(ParticleSystemTest, EmissionOffEmitsNothingButTheCycleStillEnds) {
    ParticleSystem* ps = MakeSystem();
    // All three sources are set up below, so the zero count shows that this one switch silences
    // bursts, rate and distance alike.
    ps->SetEmissionEnabled(false);
    ps->SetRateOverTime(50.0f);
    ps->AddBurst(0.0f, 10);
    ps->SetRateOverDistanceMultiplier(1.0f);
    ps->SetDuration(0.5f);
    StepFrames(5);
    ps->Owner()->SetPosition({100, 0, 0});
    StepFrames(5);
    EXPECT_EQ(ps->ParticleCount(), 0);
    // Together with the ten frames above this passes the 0.5 s duration; with no particle alive,
    // the end of the cycle alone deactivates the object.
    StepSeconds(0.5f);
    EXPECT_FALSE(ps->Owner()->ActiveSelf());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindLocalOnesTravelWithTheEmitter) {
    for (auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        ParticleSystem* ps = MakeSystem();
        ps->SetSimulationSpace(space);
        ps->SetStartSpeed({0.0f, 0.0f});
        ps->SetStartSize({10.0f, 10.0f});
        ps->AddBurst(0.0f, 5);
        StepFrames(1);
        // The move comes after the burst, so the particles already exist and only the simulation
        // space decides whether they follow. The equal bounds centre of all five shows where they
        // are.
        ps->Owner()->SetPosition({500, 0, 0});
        StepFrames(1);
        const float x = ps->WorldBounds().center.x;
        if (space == ParticleSystem::SimulationSpace::World) {
            EXPECT_NEAR(x, 0.0f, 1e-3f);
        } else {
            EXPECT_NEAR(x, 500.0f, 1e-3f);
        }
        GameObject::Destroy(ps->Owner());
    }
}

TEST_F(ParticleSystemTest, GravityAndDirectionShapeTheFlight) {
    ParticleSystem* up = MakeSystem("up");
    up->SetStartSpeed({100.0f, 100.0f});
    // An angle of 90 points along positive y, and the spread of 0 keeps x at zero. At 100 units a
    // second the particle is about 100 up after one second.
    up->SetDirection(90.0f, 0.0f);
    // With no size the bounds shrink to a point, the particle's own position.
    up->SetStartSize({0.0f, 0.0f});
    up->AddBurst(0.0f, 1);
    ParticleSystem* falling = MakeSystem("falling");
    falling->SetStartSpeed({0.0f, 0.0f});
    falling->SetGravity({0.0f, -200.0f});
    falling->SetStartSize({0.0f, 0.0f});
    falling->AddBurst(0.0f, 1);
    StepSeconds(1.0f);
    EXPECT_NEAR(up->WorldBounds().center.y, 100.0f, 2.0f);
    EXPECT_NEAR(up->WorldBounds().center.x, 0.0f, 1e-3f);
    // Half g t squared, to within the frame stepping.
    EXPECT_NEAR(falling->WorldBounds().center.y, -100.0f, 3.0f);
}

TEST_F(ParticleSystemTest, TimeFreezesAtTimeScaleZero) {
    ParticleSystem* ps = MakeSystem();
    ps->SetRateOverTime(60.0f);
    ps->SetDuration(10.0f);
    StepSeconds(0.5f);
    const int before = ps->ParticleCount();
    Time::SetTimeScale(0.0f);
    StepSeconds(0.5f);
    // The scale is shared by everything that reads Time, so it is set back before the test goes
    // on.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(ps->ParticleCount(), before);
}

TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly) {
    auto run = [this] {
        // Seeding inside the lambda starts both runs at the same point of the random sequence. Any
        // extra random draw in only one of them would shift every later value.
        Random::Seed(42);
        ParticleSystem* ps = MakeSystem();
        ps->SetStartLifetime({0.5f, 2.0f});
        ps->SetStartSpeed({50.0f, 300.0f});
        ps->SetStartSize({10.0f, 40.0f});
        ps->SetRotationSpeed({10.0f, 200.0f});
        ps->SetRateOverTime(40.0f);
        ps->SetDuration(3.0f);
        ps->AddBurst(0.2f, 30);
        StepSeconds(1.5f);
        DrawList list;
        ps->Submit(list);
        GameObject::Destroy(ps->Owner());
        // Returns a copy of the vertices, since the list itself ends with the lambda.
        return list.Vertices();
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared without tolerance: the same seed and the same steps must give the same
        // floating-point values, not just close ones.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
    }
}

TEST_F(ParticleSystemTest, AllParticlesAreOneMeshWithFadingColour) {
    ParticleSystem* ps = MakeSystem();
    ps->SetStartLifetime({1.0f, 1.0f});
    ps->SetStartColors({{1.0f, 0.0f, 0.0f, 1.0f}});
    ps->SetColorOverLife({1, 1, 1, 1}, {1, 1, 1, 0});
    ps->SetSizeOverLife(1.0f, 0.5f);
    ps->SetStartSpeed({0.0f, 0.0f});
    ps->SetStartSize({20.0f, 20.0f});
    ps->Owner()->SetPosition({0, 0, 3});
    ps->AddBurst(0.0f, 12);
    StepFrames(1);
    StepSeconds(0.5f);
    DrawList list;
    ps->Submit(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    // Each particle is a rectangle of two triangles, so 12 particles need 72 indices in a single
    // command.
    EXPECT_EQ(list.Commands()[0].indexCount, 12u * 6u);
    // The depth is the z of the emitter, given once for the whole mesh, not per particle.
    EXPECT_EQ(list.Commands()[0].depth, 3.0f);
    const DrawList::Vertex& v = list.Vertices()[0];
    EXPECT_EQ(v.color.r, 255);
    EXPECT_EQ(v.color.g, 0);
    // Alpha falls from 1 to 0 over a life of 1 s, so about half of 255 is left. The tolerance
    // covers the extra frame stepped before the half second.
    EXPECT_NEAR(v.color.a, 255 / 2, 6) << "half way through its life";
    // Width shrinks from 20 towards 10: about 15 now.
    float minX = 1e9f, maxX = -1e9f;
    // The first four vertices are the corners of one particle. The size factor half way from 1 to
    // 0.5 is 0.75, and 0.75 * 20 gives 15.
    for (int k = 0; k < 4; ++k) {
        minX = std::min(minX, list.Vertices()[static_cast<std::size_t>(k)].x);
        maxX = std::max(maxX, list.Vertices()[static_cast<std::size_t>(k)].x);
    }
    EXPECT_NEAR(maxX - minX, 15.0f, 0.5f);
}

TEST_F(ParticleSystemTest, PicturesComeFromTheBakedAtlas) {
    const char* assets = std::getenv("GRINWICK_ASSET_DIR");
    // The pictures exist only where the assets have been baked, so the test skips when the folder
    // is not set or can't be used as the root.
    if (!assets || !Resources::SetRoot(assets)) GTEST_SKIP() << "no baked assets";
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->SetAtlasTextures("effects", {"star", "sparkle", "confetti"}));
    // Failed lookups return false and leave the earlier pictures in place: the texture comparison
    // below would fail if they cleared them.
    EXPECT_FALSE(ps->SetAtlasTexture("effects", "no such picture"));
    EXPECT_FALSE(ps->SetAtlasTexture("no such atlas", "star"));
    // A second system shares the same decoded image.
    ParticleSystem* other = MakeSystem("other");
    ASSERT_TRUE(other->SetAtlasTexture("effects", "bubble"));
    ps->AddBurst(0.0f, 50);
    other->AddBurst(0.0f, 1);
    StepFrames(1);
    DrawList list;
    ps->Submit(list);
    other->Submit(list);
    // Each system makes its own command even though the two share a texture, and a shared pointer
    // value shows the image was not loaded twice.
    ASSERT_EQ(list.Commands().size(), 2u);
    ASSERT_NE(list.Commands()[0].texture, nullptr);
    EXPECT_EQ(list.Commands()[0].texture, list.Commands()[1].texture);
    // Each particle's rectangle is one of the three pictures: u stays inside the image.
    for (const auto& v : list.Vertices()) {
        EXPECT_GE(v.u, 0.0f);
        EXPECT_LE(v.u, 1.0f);
    }
}
