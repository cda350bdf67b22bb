/*
 * Feeds known frame times and allocation counts into FrameStats, then checks the summary numbers
 * and the text of the JSON report. Times go in as seconds and come out of the report as
 * milliseconds with three decimals. Reports are written to the temp folder, read back whole and
 * removed, and the checks look for fragments of text, so the order of fields is left open.
 */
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
    // Nearest rank with 200 frames: 0.50 * 200 is rank 100, so 100 ms, and 0.99 * 200 is rank 198,
    // so 198 ms. No value is interpolated between two frames.
    EXPECT_DOUBLE_EQ(s.p50, 0.100);
    EXPECT_DOUBLE_EQ(s.p99, 0.198);
    EXPECT_DOUBLE_EQ(s.max, 0.200);

    FrameStats one;
    one.Add(0.004);
    // With a single frame every percentile has to land on rank 1.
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
    // The temporary ifstream closes at the end of this statement, before the file is removed.
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    EXPECT_NE(text.str().find("\"frames\": 2"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"cpuMsMax\": 10.000"), std::string::npos) << text.str();

    EXPECT_FALSE(stats.Write("/nonexistent-folder/stats.json", error));
    // The reason must name the path that could not be written.
    EXPECT_NE(error.find("/nonexistent-folder/stats.json"), std::string::npos);
}

TEST(FrameStatsTest, AllocationsAreSummedPerFrameAndWrittenOrNullWhereNotCounted) {
    FrameStats stats;
    // Five frames with 8 allocations in total, two of them non-zero: 8 / 5 gives the 1.6 average,
    // and the frames without any still count in the divisor.
    for (const long long n : {0LL, 0LL, 7LL, 0LL, 1LL}) stats.Add(0.001, n);
    const FrameStats::Summary s = stats.Summarise();
    EXPECT_DOUBLE_EQ(s.allocationsPerFrame, 8.0 / 5.0);
    EXPECT_EQ(s.allocationsMax, 7);
    EXPECT_EQ(s.framesAllocating, 2u);

    const auto path = std::filesystem::temp_directory_path() / "grinwick-frame-stats-allocs.json";
    // Writes the same stats with or without counting, so the flag alone decides between numbers
    // and null.
    auto written = [&](bool counted) {
        std::string error;
        EXPECT_TRUE(stats.Write(path.string(), error, counted)) << error;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::filesystem::remove(path);
        return text.str();
    };
    const std::string counted = written(true);
    EXPECT_NE(counted.find("\"allocsPerFrame\": 1.600"), std::string::npos) << counted;
    EXPECT_NE(counted.find("\"allocsMax\": 7"), std::string::npos) << counted;
    EXPECT_NE(counted.find("\"framesWithAllocs\": 2"), std::string::npos) << counted;
    // A sanitizer build counts nothing: null, never a zero that would read as "allocation-free".
    const std::string uncounted = written(false);
    EXPECT_NE(uncounted.find("\"allocsPerFrame\": null"), std::string::npos) << uncounted;
    EXPECT_EQ(uncounted.find("\"allocsMax\": 0"), std::string::npos) << uncounted;
}

TEST(FrameStatsTest, TheReportNamesTheSlowestFramesAndTheFirstPictureOnce) {
    FrameStats stats;
    for (const double ms : {3.0, 60.0, 2.0, 45.0}) stats.Add(ms / 1000.0);
    const auto slowest = stats.Slowest(2);
    ASSERT_EQ(slowest.size(), 2u);
    // Frames are numbered from 0 in the order they were added, so 60 ms is frame 1 and 45 ms is
    // frame 3.
    EXPECT_EQ(slowest[0].first, 1u);
    EXPECT_EQ(slowest[1].first, 3u);
    // Asking for more frames than exist returns all four rather than failing.
    EXPECT_EQ(stats.Slowest(10).size(), 4u);

    const auto path = std::filesystem::temp_directory_path() / "grinwick-frame-stats-picture.json";
    auto written = [&] {
        std::string error;
        EXPECT_TRUE(stats.Write(path.string(), error)) << error;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::filesystem::remove(path);
        return text.str();
    };
    EXPECT_NE(written().find("\"firstPictureEpochMs\": null"), std::string::npos);
    stats.NoteFirstPicture(1000.25);
    stats.NoteFirstPicture(2000.0);  // only the first counts
    const std::string text = written();
    // The time is given in seconds: 1000.25 s is written as 1000250.000 ms, and the later 2000.0
    // leaves no trace.
    EXPECT_NE(text.find("\"firstPictureEpochMs\": 1000250.000"), std::string::npos) << text;
    EXPECT_NE(text.find("\"slowestFrames\": [{\"frame\": 1, \"cpuMs\": 60.000}, {\"frame\": 3, \"cpuMs\": 45.000}"),
              std::string::npos)
        << text;
}
