/*
 * Checks the process-wide random generator: the bounds of its int and float ranges, and that a
 * seed replays the same sequence. Each test seeds first, so its draws do not depend on what ran
 * before.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

using engine::Random;

TEST(RandomTest, WholeNumberRangesExcludeTheUpperEnd) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-180, -179), -180);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random::Seed(11);
    float lo = 2.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The ends need not be hit exactly; about 20 of the 200000 draws should fall within 1e-4 of
    // each.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
}

TEST(RandomTest, ASeedRepeatsTheSameDrawsOnEveryPlatform) {
    Random::Seed(2024);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    Random::Seed(2024);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 100), draws[i]);
    // Pinned values: a change here means saved seeds no longer replay the same game.
    Random::Seed(1);
    EXPECT_EQ(Random::NextUInt(), 0xC9828F91u);
}
