/*
 * Tests the shared helpers of UsefulFeatures: the camera's size in world units, the angle between
 * two points, random draws and a compile-time type check. The measured camera size lives in the
 * run's layout state and outlasts a scene, so the fixture clears it around a test, and a test that
 * needs a fresh measure clears it again. The tests of bounded draws read the log as well as the
 * result, because a request the range cannot meet returns a fallback together with an error line.
 */
#include "app/RunState.h"
#include "app/UsefulFeatures.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/ObjectPoolItemList.h"
#include "app/Zorb_ExplosionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UsefulFeaturesTest : public enginetest::EngineTest {
protected:
    UsefulFeaturesTest() { RunState::Current().layout = {}; }
    ~UsefulFeaturesTest() override {
        RunState::Current().layout = {};
        // The screen size is static and outlives the fixture, so it is put back for whatever test
        // runs next.
        Screen::SetSize(1280, 720);
    }

    // The orthographic size is half the height of the view: 384 shows 768 units, and the 300 used
    // further down shows 600. The GameObject owns the camera, so the returned pointer is only
    // borrowed.
    Camera* MakeCamera(float orthographicSize) {
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(orthographicSize);
        return camera;
    }
};

}  // namespace

TEST_F(UsefulFeaturesTest, CameraSizeCapsTheAspectAt1_8) {
    struct Case {
        int width, height;
        float expectedWidth;
    };
    // The width is the view's height times the screen's aspect, held to at most 1.8. 1280x720 has
    // an aspect of about 1.778 and gives 1365.3, while 2000x1000 is cut from 2.0 to 1.8 and gives
    // 1382.4.
    const Case cases[] = {
        {2000, 1000, 1.8f * 768.0f},  // 2:1 is wider than the cap
        {1280, 720, 768.0f * 1280.0f / 720.0f},
        {1800, 1000, 1.8f * 768.0f},  // exactly at the cap
        {768, 1024, 768.0f * 0.75f},  // portrait
    };
    MakeCamera(384.0f);
    for (const Case& c : cases) {
        // Without this reset the first case's measure would be kept, and the later screen sizes
        // would have no effect.
        RunState::Current().layout = {};
        Screen::SetSize(c.width, c.height);
        const Vec2 size = UsefulFeatures::CameraSize();
        EXPECT_FLOAT_EQ(size.y, 768.0f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(size.x, c.expectedWidth) << c.width << "x" << c.height;
    }
}

TEST_F(UsefulFeaturesTest, CameraSizeIsMeasuredOnceAndKeptAfterAZoomAndInLaterScenesOfTheSameScreen) {
    Screen::SetSize(2000, 1000);
    Camera* camera = MakeCamera(300.0f);
    const Vec2 first = UsefulFeatures::CameraSize();
    // The screen's 2.0 is cut to 1.8, and 600 times 1.8 is 1080.
    EXPECT_FLOAT_EQ(first.x, 1080.0f);
    EXPECT_FLOAT_EQ(first.y, 600.0f);

    camera->SetOrthographicSize(100.0f);
    EXPECT_EQ(UsefulFeatures::CameraSize(), first) << "a zoom does not change it";

    Eng().Scenes().Register("Next", [this] { MakeCamera(50.0f); });
    Eng().Scenes().LoadScene("Next");
    // The scene switch gets two frames to finish, since the checks below need the new scene's
    // camera to be the main one.
    StepFrames(2);
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 50.0f);
    // Measured afresh, this camera would give 180 by 100, so getting 1080 by 600 shows that the
    // kept value was used.
    EXPECT_EQ(UsefulFeatures::CameraSize(), first) << "nor does the next scene's camera";

    // A screen of another shape: the running scene keeps the width its objects were placed for,
    // the scene after it is measured for the new screen.
    Screen::SetSize(1000, 1000);
    EXPECT_EQ(UsefulFeatures::CameraSize(), first) << "the running scene keeps its measure";
    Eng().Scenes().Register("Square", [this] { MakeCamera(200.0f); });
    Eng().Scenes().LoadScene("Square");
    StepFrames(2);
    // A square screen has an aspect of 1, so an orthographic size of 200 gives 400 both ways.
    EXPECT_EQ(UsefulFeatures::CameraSize(), (Vec2{400.0f, 400.0f}));
}

TEST_F(UsefulFeaturesTest, CameraSizeWithoutACameraWaitsForOne) {
    // The zero size returned without a camera must not be stored as the measure, or the call after
    // MakeCamera would still return zero.
    EXPECT_EQ(UsefulFeatures::CameraSize(), Vec2{});
    Screen::SetSize(1000, 1000);
    MakeCamera(10.0f);
    EXPECT_EQ(UsefulFeatures::CameraSize(), (Vec2{20.0f, 20.0f}));
}

TEST(UsefulFeaturesAngleTest, GetAngleTurnsCounterClockwiseFromStraightUp) {
    struct Case {
        Vec3 to;
        float degrees;
    };
    const Case cases[] = {
        {{0, 5, 0}, 0.0f},     {{-5, 0, 0}, 90.0f},  {{0, -5, 0}, 180.0f}, {{5, 0, 0}, 270.0f},
        {{-1, 1, 0}, 45.0f},   {{1, 1, 0}, 315.0f},  {{-1, -1, 0}, 135.0f},
        {{1e-7f, 1, 0}, 0.0f},  // a hair right of up wraps to 0, never 360
        {{0, 0, 9}, 0.0f},     // no direction in the plane
    };
    // Starting away from the origin, with a depth of its own, shows that only the difference
    // between the points counts.
    const Vec3 from{10, 20, 3};
    for (const Case& c : cases) {
        const Vec3 to{from.x + c.to.x, from.y + c.to.y, from.z + c.to.z};
        const float angle = UsefulFeatures::GetAngle(from, to);
        EXPECT_NEAR(angle, c.degrees, 1e-3f) << c.to.x << ", " << c.to.y;
        EXPECT_GE(angle, 0.0f);
        // The bound is strict because of rounding: floats near 360 lie about 0.00003 apart, so
        // adding 360 to an angle a few millionths of a degree below zero gives exactly 360.
        EXPECT_LT(angle, 360.0f);
    }
}

TEST_F(UsefulFeaturesTest, RandomChoicesHaveTheirOdds) {
    // The odds are 49 and 51 in 100: a million draws tell them from 50 (one in a
    // hundred is 10,000 draws; the spread of the count is about 500).
    int trues = 0, pluses = 0;
    for (int i = 0; i < 1000000; ++i) {
        trues += UsefulFeatures::GenerateRndBool() ? 1 : 0;
        const int sign = UsefulFeatures::GetSign();
        // An assertion that ends the test at the first bad sign, instead of reporting up to a
        // million failures.
        ASSERT_TRUE(sign == 1 || sign == -1);
        pluses += sign == 1 ? 1 : 0;
    }
    // The tolerance is five times the spread, so chance alone practically never fails the test,
    // while even odds would land about 7,500 outside the band.
    EXPECT_NEAR(trues, 490000, 2500);
    EXPECT_NEAR(pluses, 510000, 2500);
}

TEST_F(UsefulFeaturesTest, GenerateRndIdNeverRepeatsThePreviousValue) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int id = UsefulFeatures::GenerateRndId(3, 6, 4);
        EXPECT_NE(id, 4);
        EXPECT_GE(id, 3);
        EXPECT_LT(id, 6);
        seen.insert(id);
    }
    // The upper bound is excluded, so 3 to 6 without 4 leaves 3 and 5, and both must turn up
    // within the 200 draws.
    EXPECT_EQ(seen, (std::set<int>{3, 5}));
    EXPECT_EQ(UsefulFeatures::GenerateRndId(7, 9, 7), 8) << "two values: the other one";
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "GenerateRndId"));
}

TEST_F(UsefulFeaturesTest, GenerateRndIdWithNothingElseToDrawReturnsInsteadOfHanging) {
    struct Case {
        int from, to, prevVal, expected;
    };
    // In these cases the result is the lower bound, even where it repeats the previous value or,
    // for an empty range, lies outside the range. The error line is what tells this fallback from
    // a normal draw.
    const Case cases[] = {
        {5, 6, 5, 5},  // the range holds only the previous value
        {5, 5, 5, 5},  // an empty range
        {8, 2, 0, 8},  // a reversed range
    };
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_EQ(UsefulFeatures::GenerateRndId(c.from, c.to, c.prevVal), c.expected) << c.from << ".." << c.to;
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "GenerateRndId")) << c.from << ".." << c.to;
    }
    Log::Clear();
    EXPECT_EQ(UsefulFeatures::GenerateRndId(5, 6, 4), 5) << "one value that differs is fine";
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "GenerateRndId"));
}

TEST_F(UsefulFeaturesTest, GenerateRandomListDrawsDistinctValuesAndStopsAtTheRange) {
    struct Case {
        int from, to, count;
        std::size_t expectedSize;
        bool error;
    };
    // The upper bound is excluded here too: -3 to 2 holds the five values -3 to 1, so asking for
    // five uses up the range without an error.
    const Case cases[] = {
        {0, 10, 4, 4, false},  {0, 10, 10, 10, false}, {-3, 2, 5, 5, false}, {0, 10, 0, 0, false},
        {0, 3, 7, 3, true},    // more than the range holds: all of it, and an error
        {4, 4, 1, 0, true},    // an empty range
        {0, 5, -2, 0, false},  // a negative count asks for nothing
    };
    for (const Case& c : cases) {
        // Cleared for every case, since the error line of the empty range would otherwise fail the
        // negative count after it, which expects none.
        Log::Clear();
        const std::vector<int> list = UsefulFeatures::GenerateRandomList(c.from, c.to, c.count);
        const std::string what = std::to_string(c.count) + " of " + std::to_string(c.from) + ".." + std::to_string(c.to);
        EXPECT_EQ(list.size(), c.expectedSize) << what;
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << what << ": distinct";
        for (int v : list) {
            EXPECT_GE(v, c.from) << what;
            EXPECT_LT(v, c.to) << what;
        }
        EXPECT_EQ(Log::Contains(Log::Level::Error, "GenerateRandomList"), c.error) << what;
    }
}

TEST_F(UsefulFeaturesTest, GenerateRandomListKeepsTheOrderDrawn) {
    // Seed 42 draws 5, 6, 7, 1, 4 first (without repeats) from 0..7: the list keeps that order,
    // and the same seed gives the same list.
    for (int run = 0; run < 2; ++run) {
        // Seeding inside the loop restarts the sequence; seeded once before it, the second run
        // would go on from where the first stopped.
        Random::Seed(42);
        EXPECT_EQ(UsefulFeatures::GenerateRandomList(0, 8, 5), (std::vector<int>{5, 6, 7, 1, 4})) << "run " << run;
    }
}

TEST(UsefulFeaturesTypeTest, IsObjectHasTypeFollowsDerivation) {
    // These checks run while compiling, so a wrong answer stops the build. A type counts as having
    // its own type, and derivation works one way: the derived class has its base's type, but the
    // base does not have the derived one's.
    static_assert(UsefulFeatures::IsObjectHasType<Zorb_ExplosionController, ObjectPoolItemList>());
    static_assert(UsefulFeatures::IsObjectHasType<Zorb_ExplosionController, Component>());
    static_assert(UsefulFeatures::IsObjectHasType<ObjectPoolItemList, ObjectPoolItemList>());
    static_assert(!UsefulFeatures::IsObjectHasType<ObjectPoolItemList, Zorb_ExplosionController>());
    static_assert(!UsefulFeatures::IsObjectHasType<Camera, ObjectPoolItemList>());
    SUCCEED();
}
