/*
 * Tests a worker that runs submitted jobs either on threads or, in manual mode, on the caller when
 * asked. Submit returns a shared ticket, which is how a test waits for a job, reads its error or
 * learns that it was dropped. Jobs capture locals by reference, so each must have finished before
 * those locals are read or go away.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/BackgroundWorker.h"

using engine::BackgroundWorker;
using engine::WorkTicket;

TEST(BackgroundWorkerTest, ThreadsRunEveryJobAndTheTicketsSayWhenEachIsDone) {
    BackgroundWorker worker;
    // Sized up front, so each job writes its own element and the vector never reallocates under a
    // running job. No lock is needed.
    std::vector<int> results(64, 0);
    std::vector<std::shared_ptr<WorkTicket>> tickets;
    for (int i = 0; i < 64; ++i) {
        tickets.push_back(worker.Submit([&results, i] { results[i] = i * i; }));
    }
    // Waiting on every ticket comes before any read of results, since the jobs may finish in any
    // order.
    for (auto& t : tickets) t->Wait();
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(tickets[i]->IsDone());
        EXPECT_EQ(results[i], i * i);
        EXPECT_TRUE(tickets[i]->Error().empty());
    }
}

TEST(BackgroundWorkerTest, ManualModeRunsNothingUntilAskedThenRunsInOrderOnTheCaller) {
    BackgroundWorker worker;
    worker.SetManual(true);
    std::vector<int> order;
    auto a = worker.Submit([&] { order.push_back(1); });
    auto b = worker.Submit([&] { order.push_back(2); });
    auto c = worker.Submit([&] { order.push_back(3); });
    EXPECT_FALSE(a->IsDone());
    EXPECT_TRUE(order.empty());
    // Waiting on one queued ticket runs that job alone, now: waiting never deadlocks.
    b->Wait();
    EXPECT_TRUE(b->IsDone());
    EXPECT_FALSE(a->IsDone());
    EXPECT_EQ(order, (std::vector<int>{2}));
    // Runs what is left, in order of submission. The second job already ran through Wait and is
    // not repeated, which gives 2, 1, 3.
    worker.RunPendingNow();
    EXPECT_TRUE(a->IsDone());
    EXPECT_TRUE(c->IsDone());
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    // Back to threads: a new job runs without being asked.
    worker.SetManual(false);
    // Atomic because this job runs on another thread, unlike the manual ones above.
    std::atomic<bool> ran{false};
    auto d = worker.Submit([&] { ran = true; });
    d->Wait();
    EXPECT_TRUE(ran);
}

TEST(BackgroundWorkerTest, AJobThatThrowsIsDoneWithItsErrorAndTheOthersStillRun) {
    for (const bool manual : {true, false}) {
        BackgroundWorker worker;
        worker.SetManual(manual);
        auto bad = worker.Submit([] { throw std::runtime_error("truncated picture"); });
        // An int is not a std::exception and has no what(), so the test asks just for some
        // non-empty text.
        auto odd = worker.Submit([] { throw 7; });
        bool ran = false;
        auto good = worker.Submit([&] { ran = true; });
        // No ticket is waited on here, so in both modes the checks below depend on the jobs being
        // finished when this call returns.
        worker.RunPendingNow();
        EXPECT_TRUE(bad->IsDone());
        EXPECT_EQ(bad->Error(), "truncated picture");
        EXPECT_FALSE(odd->Error().empty());
        EXPECT_TRUE(ran);
        EXPECT_TRUE(good->Error().empty());
    }
}

TEST(BackgroundWorkerTest, EndingTheWorkerDropsQueuedJobsAndTheirTicketsReadDone) {
    auto captured = std::make_shared<int>(0);
    std::shared_ptr<WorkTicket> ticket;
    {
        BackgroundWorker worker;
        // Manual mode keeps the job queued until the worker is destroyed at the end of the block.
        worker.SetManual(true);
        ticket = worker.Submit([captured] { *captured = 1; });
        // One reference is the test's own, the other belongs to the copy inside the queued job.
        EXPECT_EQ(captured.use_count(), 2);
    }
    EXPECT_TRUE(ticket->IsDone());
    // IsDone alone does not tell a job that ran from one that was discarded; Dropped does.
    EXPECT_TRUE(ticket->Dropped());
    EXPECT_EQ(*captured, 0);
    EXPECT_EQ(captured.use_count(), 1) << "a dropped job lets go of what it captured";
    ticket->Wait();  // returns at once
}
