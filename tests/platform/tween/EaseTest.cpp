/*
 * Checks EaseValue, which maps a progress from 0 to 1 onto a curve, in two ways: the end points of
 * each listed curve, and known values in between for some of them. Failures print the curve as its
 * enum number.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {
// Kept by hand: a new curve is tested for its end points only once it is added here.
const Ease kAll[] = {
    Ease::Linear,         Ease::EaseInSine,     Ease::EaseOutSine,      Ease::EaseInOutSine,   Ease::EaseInQuad,
    Ease::EaseOutQuad,    Ease::EaseInOutQuad,  Ease::EaseInCubic,      Ease::EaseOutCubic,    Ease::EaseInOutCubic,
    Ease::EaseInQuart,    Ease::EaseOutQuart,   Ease::EaseInOutQuart,   Ease::EaseInQuint,     Ease::EaseOutQuint,
    Ease::EaseInOutQuint, Ease::EaseInExpo,     Ease::EaseOutExpo,      Ease::EaseInOutExpo,   Ease::EaseInCirc,
    Ease::EaseOutCirc,    Ease::EaseInOutCirc,  Ease::EaseInBack,       Ease::EaseOutBack,     Ease::EaseInOutBack,
    Ease::EaseInBounce,   Ease::EaseOutBounce,  Ease::EaseInOutBounce,  Ease::EaseInElastic,   Ease::EaseOutElastic,
    Ease::EaseInOutElastic,
};
}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-4f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-4f) << static_cast<int>(e);
    }
}

// The values follow from the usual formulas. EaseOutQuint at 0.5 is 1 - 0.5^5 = 0.96875;
// EaseInBack is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, and EaseOutBack mirrors it to
// 1.0876975.
TEST(EaseTest, KnownMidpointsAndOvershoots) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::EaseInQuad, 0.5f, 0.25f},
        {Ease::EaseOutQuad, 0.5f, 0.75f},
        {Ease::EaseInOutCubic, 0.5f, 0.5f},
        {Ease::EaseInSine, 0.5f, 0.29289f},
        {Ease::EaseOutQuint, 0.5f, 0.96875f},
        {Ease::EaseOutBounce, 0.5f, 0.765625f},
        // Back with the standard 1.70158 dips to about -0.1 before it rises.
        {Ease::EaseInBack, 0.5f, -0.0876975f},
        {Ease::EaseOutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    // Elastic out overshoots 1 shortly after the start.
    EXPECT_GT(EaseValue(Ease::EaseOutElastic, 0.1f), 1.0f);
}
