/*
 * Checks BezierCurve, a component that runs a path of joined cubic segments through a list of
 * points. The tests build a curve on a fresh object and compare sampled points with values worked
 * out by hand. They cover evaluation over t from 0 to 1, continuity at joints, the owner's
 * transform, travel by distance, direction of motion and growing a curve by segments. Neighbouring
 * segments share an anchor, so n segments use 3n + 1 points, and t is split evenly between
 * segments whatever their lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/render/BezierCurve.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class BezierCurveTest : public enginetest::EngineTest {
protected:
    // Each call makes its own object. The tests expect local and world points to agree on it until
    // they change its transform.
    BezierCurve* MakeCurve(std::vector<Vec3> points) {
        auto* curve = GameObject::Create("curve")->AddComponent<BezierCurve>();
        curve->SetPoints(std::move(points));
        return curve;
    }
};

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A quarter circle of radius 100 about the origin, from (100, 0) to (0, 100), in one cubic.
constexpr float kArc = 0.5522847f * 100.0f;
// At t = 0.5 both x and y come to (100 + 3 * 100 + 3 * 55.228) / 8 = 70.711, or the reverse sum,
// which is 100 / sqrt(2). The cubic therefore meets the true circle there and stays close to it
// elsewhere.
const std::vector<Vec3> kQuarter = {{100, 0, 0}, {100, kArc, 0}, {kArc, 100, 0}, {0, 100, 0}};

}  // namespace

TEST_F(BezierCurveTest, PointsAtTheEndsAndInside) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        float t;
        Vec3 expected;
    };
    // At t = 0.25 the weights are 0.421875, 0.421875, 0.140625 and 0.015625, which gives the arch
    // x = 15.625 and y = 56.25. With two segments, t = 0.75 is the middle of the second: x = (50 +
    // 3 * 60 + 3 * 90 + 100) / 8 = 75 and y = (3 * -50 + 3 * -50) / 8 = -37.5.
    const std::vector<Case> cases = {
        {"arch start", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 0.0f, {0, 0, 0}},
        {"arch end", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 1.0f, {100, 0, 0}},
        // (1/8)(p0 + 3 p1 + 3 p2 + p3)
        {"arch middle", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 0.5f, {50, 75, 0}},
        {"arch quarter", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 0.25f, {15.625f, 56.25f, 0}},
        {"z follows too", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, 0.5f, {0, 0, 15}},
        {"below 0 clamps", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, -3.0f, {0, 0, 0}},
        {"above 1 clamps", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 7.0f, {100, 0, 0}},
        // Two segments: the joint anchor is exactly halfway through t.
        {"joint", {{0, 0, 0}, {10, 50, 0}, {40, 50, 0}, {50, 0, 0}, {60, -50, 0}, {90, -50, 0}, {100, 0, 0}}, 0.5f, {50, 0, 0}},
        {"second segment middle", {{0, 0, 0}, {10, 50, 0}, {40, 50, 0}, {50, 0, 0}, {60, -50, 0}, {90, -50, 0}, {100, 0, 0}}, 0.75f, {75, -37.5f, 0}},
        {"last of two", {{0, 0, 0}, {10, 50, 0}, {40, 50, 0}, {50, 0, 0}, {60, -50, 0}, {90, -50, 0}, {100, 0, 0}}, 1.0f, {100, 0, 0}},
        {"two points are a line", {{0, 0, 0}, {100, 50, 0}}, 0.5f, {50, 25, 0}},
        {"one point", {{7, 8, 9}}, 0.3f, {7, 8, 9}},
        {"no points: the origin", {}, 0.5f, {0, 0, 0}},
        {"a trailing partial segment is ignored", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}, {500, 500, 0}}, 1.0f, {100, 0, 0}},
    };
    for (const Case& c : cases) {
        BezierCurve* curve = MakeCurve(c.points);
        ExpectNear(curve->GetPoint(c.t), c.expected, 1e-3f, c.name);
    }
}

TEST_F(BezierCurveTest, SegmentsJoinWithoutAJump) {
    // The handles either side of the joint are not in line, so the path turns a corner there,
    // but it must never jump.
    BezierCurve* curve = MakeCurve({{0, 0, 0}, {0, 80, 0}, {60, 80, 0}, {60, 0, 0}, {60, -40, 0}, {120, -80, 0}, {160, 0, 0},
                                    {200, 80, 0}, {240, 0, 0}, {240, -60, 0}});
    // Ten points make three segments. The joints sit at 1/3 and 2/3 only if this holds, so the
    // test stops here otherwise.
    ASSERT_EQ(curve->SegmentCount(), 3);
    for (float joint : {1.0f / 3.0f, 2.0f / 3.0f}) {
        const Vec3 before = curve->GetPoint(joint - 1e-4f);
        const Vec3 after = curve->GetPoint(joint + 1e-4f);
        // Even a continuous path moves a little over this gap: about 0.16 at the second joint,
        // where the handles are some 89 units long. The limit sits just above that.
        EXPECT_LT(Vec3::Distance(before, after), 0.2f) << "at t " << joint;
    }
    // And over the whole path, no step of a thousandth of t covers more than a small chord.
    float longest = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        longest = std::max(longest, Vec3::Distance(curve->GetPoint(i / 1000.0f), curve->GetPoint((i + 1) / 1000.0f)));
    }
    // A cubic's speed is at most three times its longest control leg, here about 268. One step
    // covers 0.003 of a segment, so about 0.8 units is the most a path without jumps can move.
    EXPECT_LT(longest, 2.0f);
}

TEST_F(BezierCurveTest, PointsAreInTheWorldOfItsObject) {
    BezierCurve* curve = MakeCurve(kQuarter);
    GameObject* parent = GameObject::Create("parent");
    parent->SetPosition({1000, 500, 0});
    curve->Owner()->SetParent(parent, false);
    // Set after parenting, so these values are relative to the parent: (1000, 500, 0) plus (10,
    // 20, 5) gives the offset (1010, 520, 5).
    curve->Owner()->SetLocalPosition({10, 20, 5});
    curve->Owner()->SetLocalScale({2, 2, 1});
    curve->Owner()->SetLocalEulerAngles({0, 0, 90});
    // Local (100, 0) turns to (0, 100), doubles to (0, 200), then moves by (1010, 520, 5).
    ExpectNear(curve->GetPoint(0.0f), {1010, 720, 5}, 1e-2f, "start");
    ExpectNear(curve->GetLocalPoint(0.0f), {100, 0, 0}, 1e-4f, "local start");
    // Editing a point shows at once.
    curve->SetPoint(3, {0, 50, 0});
    // Local (0, 50) turns to (-50, 0), doubles to (-100, 0), then moves by the same offset.
    ExpectNear(curve->GetPoint(1.0f), {1010 - 100, 520, 5}, 1e-2f, "edited end");
}

TEST_F(BezierCurveTest, LengthAndDistanceAlongThePath) {
    // A straight line whose handles bunch towards the start: t is not proportional to distance.
    BezierCurve* line = MakeCurve({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {300, 0, 0}});
    EXPECT_NEAR(line->Length(), 300.0f, 0.05f);
    // On this line x = 30t + 270t^3, so t = 0.5 is only 48.75 units along, not 150. An
    // implementation that used distance / length as t would miss by far more than the tolerance.
    for (float d : {0.0f, 37.0f, 150.0f, 299.0f}) EXPECT_NEAR(line->GetPointAtDistance(d).x, d, 0.1f) << d;
    // Distances outside the path stop at its ends, as t does in GetPoint.
    EXPECT_NEAR(line->GetPointAtDistance(-5.0f).x, 0.0f, 1e-4f);
    EXPECT_NEAR(line->GetPointAtDistance(1e6f).x, 300.0f, 1e-4f);

    BezierCurve* arc = MakeCurve(kQuarter);
    // A quarter of 2 * pi * 100, about 157.08.
    const float quarter = std::numbers::pi_v<float> * 50.0f;
    EXPECT_NEAR(arc->Length(), quarter, quarter * 0.001f);
    // The length follows the transform: scaled by 3 in the world.
    arc->Owner()->SetLocalScale({3, 3, 1});
    // Length was already asked for before the scale changed, so a stored value that ignored the
    // transform would fail here.
    EXPECT_NEAR(arc->Length(), 3.0f * quarter, 3.0f * quarter * 0.001f);
    // Halfway along the arc lies at 45 degrees.
    const Vec3 half = arc->GetPointAtDistance(arc->Length() * 0.5f);
    // Both calls must measure in world units: half of the scaled length, about 235.6, has to land
    // in the middle. The even scale in x and y leaves the angle as it was.
    EXPECT_NEAR(std::atan2(half.y, half.x) * 180.0f / std::numbers::pi_v<float>, 45.0f, 0.2f);
}

TEST_F(BezierCurveTest, VelocityPointsAlongThePath) {
    BezierCurve* arc = MakeCurve(kQuarter);
    // The path leaves along the first handle, (100, 0) to (100, 55.2), and arrives along the last,
    // (55.2, 100) to (0, 100). Only the direction is checked, not the speed.
    const Vec3 atStart = arc->GetVelocity(0.0f);
    EXPECT_NEAR(atStart.x, 0.0f, 1e-3f);
    EXPECT_GT(atStart.y, 0.0f);
    const Vec3 atEnd = arc->GetVelocity(1.0f);
    EXPECT_LT(atEnd.x, 0.0f);
    EXPECT_NEAR(atEnd.y, 0.0f, 1e-3f);
}

TEST_F(BezierCurveTest, AddSegmentExtendsFromTheEnd) {
    auto* curve = GameObject::Create("built")->AddComponent<BezierCurve>();
    curve->AddSegment({0, 30, 0}, {30, 30, 0}, {30, 0, 0});
    curve->AddSegment({30, -30, 0}, {60, -30, 0}, {60, 0, 0});
    EXPECT_EQ(curve->SegmentCount(), 2);
    // The first segment on an empty curve also adds its starting anchor at the origin, and the
    // second reuses the end of the first: 1 + 3 + 3 points.
    EXPECT_EQ(curve->Points().size(), 7u);
    ExpectNear(curve->GetPoint(0.0f), {0, 0, 0}, 1e-4f, "starts at the origin");
    ExpectNear(curve->GetPoint(0.5f), {30, 0, 0}, 1e-4f, "the first end is the joint");
    ExpectNear(curve->GetPoint(1.0f), {60, 0, 0}, 1e-4f, "the second end");
}
