#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/StateValue.h"

using engine::StateValue;

// The state dump's numbers are the shortest decimals that read back as the float, so a script
// compares 1.0666667 and not 1.06666672229766845703125. The web build's library has no
// floating-point to_chars and finds them by printing; both ways must give the same numbers, or the
// same run would hash differently in a browser.
TEST(StateValueTest, PrintedShortestDecimalsMatchToChars) {
    for (const float f : {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 1.0666667f, 1e-7f, 1e-45f, 3.4028235e38f, 1.17549435e-38f,
                          16777216.0f, 16777217.0f, -2.5f, 8388608.5f, 0.3f, 100.0f, 0.75f}) {
        EXPECT_EQ(StateValue::ShortestDecimal(f), StateValue::ShortestDecimalPrinted(f)) << f;
    }
    // Floats of every exponent, by their bits (a fixed generator: the same cases every run).
    std::mt19937 bits(20270104u);
    int compared = 0;
    while (compared < 200000) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(f)) continue;
        ++compared;
        ASSERT_EQ(StateValue::ShortestDecimal(f), StateValue::ShortestDecimalPrinted(f)) << std::hexfloat << f;
    }
    // Powers of two, where the floats below are twice as close as those above.
    for (int e = -149; e < 128; ++e) {
        const float f = std::ldexp(1.0f, e);
        ASSERT_EQ(StateValue::ShortestDecimal(f), StateValue::ShortestDecimalPrinted(f)) << std::hexfloat << f;
    }
}
