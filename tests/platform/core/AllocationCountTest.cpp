#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/AllocationCount.h"

using engine::AllocationCount;

namespace {

// Keeps the allocations below from being optimised away.
template <class T>
void Keep(T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace

TEST(AllocationCountTest, CountsThisThreadsAllocationsOutsideUncountedScopes) {
    if (!engine::AllocationsCounted()) GTEST_SKIP() << "the sanitizers own operator new in this build";
    long long before = AllocationCount();
    auto one = std::make_unique<int>(1);
    std::vector<int> many(100);
    Keep(one);
    Keep(many);
    EXPECT_EQ(AllocationCount() - before, 2);

    // A vector that keeps its room allocates nothing when cleared and refilled.
    before = AllocationCount();
    many.clear();
    many.resize(100);
    EXPECT_EQ(AllocationCount() - before, 0);

    // What SDL or the driver allocate inside such a scope is theirs, not the frame's.
    before = AllocationCount();
    {
        engine::UncountedAllocations driver;
        {
            engine::UncountedAllocations nested;
            auto inner = std::make_unique<std::string>(64, 'x');
            Keep(inner);
        }
        auto outer = std::make_unique<int>(2);  // still inside the outer scope
        Keep(outer);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    auto after = std::make_unique<int>(3);
    Keep(after);
    EXPECT_EQ(AllocationCount() - before, 1);

    // Another thread's allocations are its own.
    before = AllocationCount();
    long long other = -1;
    std::thread worker([&other] {
        const long long start = AllocationCount();
        auto p = std::make_unique<int>(4);
        Keep(p);
        other = AllocationCount() - start;
    });
    const long long afterStart = AllocationCount();  // starting the thread allocates its state here
    worker.join();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(AllocationCount(), afterStart);
}
