#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/FrameStats.h"

using engine::FrameStats;

TEST(FrameStatsTest, PercentilesTakeTheNearestRankAndTheSlowestFrameIsTheMax) {
    FrameStats stats;
    EXPECT_EQ(stats.Summarise().frames, 0u);  // no frames: zeros, not a read past the end
    // 1..200 ms, added out of order.
    for (int i = 200; i >= 1; --i) stats.Add(i / 1000.0);
    const FrameStats::Summary s = stats.Summarise();
    EXPECT_EQ(s.frames, 200u);
    EXPECT_DOUBLE_EQ(s.p50, 0.100);
    EXPECT_DOUBLE_EQ(s.p99, 0.198);
    EXPECT_DOUBLE_EQ(s.max, 0.200);

    FrameStats one;
    one.Add(0.004);
    EXPECT_DOUBLE_EQ(one.Summarise().p99, 0.004);
}

TEST(FrameStatsTest, TheReportIsWrittenInMillisecondsOrFailsWithAReason) {
    FrameStats stats;
    stats.Add(0.002);
    stats.Add(0.010);
    const auto path = std::filesystem::temp_directory_path() / "grinwick-frame-stats-test.json";
    std::string error;
    ASSERT_TRUE(stats.Write(path.string(), error)) << error;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    EXPECT_NE(text.str().find("\"frames\": 2"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"cpuMsMax\": 10.000"), std::string::npos) << text.str();

    EXPECT_FALSE(stats.Write("/nonexistent-folder/stats.json", error));
    EXPECT_NE(error.find("/nonexistent-folder/stats.json"), std::string::npos);
}
