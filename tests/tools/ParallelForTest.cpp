#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "ParallelFor.h"

namespace {

using baker::ParallelFor;
using baker::ThreadCount;
using baker::UsableCpus;

TEST(ParallelFor, ThreadCountHonoursJobsItemsAndUsableCpus) {
    struct Case {
        unsigned jobs;
        std::size_t count;
        unsigned cpus;
        unsigned expected;
    };
    const Case cases[] = {
        {0, 100, 2, 2},    // default: one per usable CPU, not per core of the machine
        {0, 100, 15, 15},  //
        {0, 3, 8, 3},      // never more threads than items
        {4, 100, 2, 2},    // a job limit above the usable CPUs still gets only those
        {1, 100, 8, 1},    // a job limit below them is kept
        {3, 100, 8, 3},    //
        {0, 0, 4, 1},      // nothing to do: the caller's thread alone
        {0, 100, 0, 1},    // an unknown CPU count never means no thread
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThreadCount(c.jobs, c.count, c.cpus), c.expected)
            << "jobs " << c.jobs << ", items " << c.count << ", cpus " << c.cpus;
    }
}

TEST(ParallelFor, UsableCpusFollowsTheAffinityMask) {
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof(original), &original), 0);
    EXPECT_EQ(UsableCpus(), static_cast<unsigned>(CPU_COUNT(&original)));

    // Narrowed to one CPU, as `taskset -c N` would.
    int first = 0;
    while (!CPU_ISSET(first, &original)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const unsigned narrowed = UsableCpus();
    ASSERT_EQ(sched_setaffinity(0, sizeof(original), &original), 0);
    EXPECT_EQ(narrowed, 1u);
}

TEST(ParallelFor, RunsEveryIndexOnceAndRethrowsTheLowestFailure) {
    std::vector<std::atomic<int>> calls(200);
    ParallelFor(calls.size(), 4, [&](std::size_t i) { ++calls[i]; });
    for (const auto& n : calls) {
        EXPECT_EQ(n.load(), 1);
    }

    try {
        ParallelFor(50, 4, [](std::size_t i) {
            if (i == 7 || i == 30) {
                throw std::runtime_error(std::to_string(i));
            }
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // Index 7 always starts before 30 can, and no index after a failure is started.
        EXPECT_STREQ(error.what(), "7");
    }
}

}  // namespace
