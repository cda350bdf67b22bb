/*
 * Runs submitted jobs on a few threads, or on whichever thread waits for them. Submit queues a
 * ticket; a worker thread, Wait or RunPendingNow takes it off under the shared lock, marks it
 * taken, raises the running count, and then calls Run with the lock released. Run lowers the
 * count, marks the ticket done and wakes the waiters. Shutdown instead marks the queued tickets
 * done without running them.
 */
#include "platform/core/BackgroundWorker.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The queue and its lock, shared by the worker, its threads and every ticket, so a ticket waited
// on after its worker ended still finds a lock to take.
struct WorkTicket::Shared {
    // Guards the queue, the running count, the stopping flag and the tickets' taken_.
    std::mutex mutex;
    std::condition_variable workReady;  // a job was queued, or the threads are to end
    std::condition_variable jobDone;    // some ticket became done
    std::deque<std::shared_ptr<WorkTicket>> queue;
    int running = 0;                    // jobs a thread (or a waiter) is running now
    bool stopping = false;
};

struct BackgroundWorker::Threads {
    std::vector<std::thread> running;
};

// The caller must already have raised the running count and must not hold the lock, which is taken
// here once the job has ended.
void WorkTicket::Run(std::function<void()> job) {
    try {
        job();
    } catch (const std::exception& e) {
        error_ = e.what();
        if (error_.empty()) error_ = "the job failed";
    } catch (...) {
        error_ = "the job failed";
    }
    job = nullptr;  // the job's captures go before the ticket reads done
    std::lock_guard lock(shared_->mutex);
    --shared_->running;
    // Stored under the lock so that a waiter cannot check, miss the change and then sleep through
    // the notify. The release order makes error_ visible to a thread that sees IsDone.
    done_.store(true, std::memory_order_release);
    shared_->jobDone.notify_all();
}

void WorkTicket::Wait() {
    if (IsDone() || !shared_) return;
    std::unique_lock lock(shared_->mutex);
    // Looked at again under the lock, since a thread may have taken or finished the job after the
    // first check.
    if (!taken_ && !IsDone()) {
        // Still queued: run it here rather than wait for a thread to come to it.
        auto& queue = shared_->queue;
        // This drops the queue's reference to the ticket, so the caller needs one of its own.
        queue.erase(std::remove_if(queue.begin(), queue.end(), [this](const auto& t) { return t.get() == this; }),
                    queue.end());
        taken_ = true;
        ++shared_->running;
        std::function<void()> job = std::move(job_);
        // Run takes the same lock, and other jobs can go on meanwhile.
        lock.unlock();
        Run(std::move(job));
        return;
    }
    shared_->jobDone.wait(lock, [this] { return IsDone(); });
}

BackgroundWorker::BackgroundWorker() : shared_(std::make_shared<Shared>()), threads_(std::make_unique<Threads>()) {}

BackgroundWorker::~BackgroundWorker() { Shutdown(); }

std::shared_ptr<WorkTicket> BackgroundWorker::Submit(std::function<void()> job) {
    auto ticket = std::make_shared<WorkTicket>();
    ticket->shared_ = shared_;
    ticket->job_ = std::move(job);
    {
        // The ticket is filled in before this point because a running thread may take it as soon
        // as it is queued.
        std::lock_guard lock(shared_->mutex);
        shared_->queue.push_back(ticket);
    }
    if (!manual_) {
        if (threads_->running.empty()) StartThreads();
        shared_->workReady.notify_one();
    }
    return ticket;
}

// Must not be called from inside a job: that job is itself in the running count, so the wait at
// the end would never finish.
void BackgroundWorker::RunPendingNow() {
    for (;;) {
        std::shared_ptr<WorkTicket> next;
        {
            // Locked for one ticket at a time, so worker threads can share the queue and a job
            // submitted by a running job is picked up too.
            std::lock_guard lock(shared_->mutex);
            if (shared_->queue.empty()) break;
            next = std::move(shared_->queue.front());
            shared_->queue.pop_front();
            next->taken_ = true;
            ++shared_->running;
        }
        next->Run(std::move(next->job_));
    }
    std::unique_lock lock(shared_->mutex);
    shared_->jobDone.wait(lock, [this] { return shared_->running == 0; });
}

void BackgroundWorker::SetManual(bool manual) {
    if (manual == manual_) return;
    manual_ = manual;
    if (manual) {
        // Threads end after their current job; the queue stays for RunPendingNow.
        {
            std::lock_guard lock(shared_->mutex);
            shared_->stopping = true;
        }
        shared_->workReady.notify_all();
        // Joined without the lock, which the threads need in order to finish their job and see the
        // flag.
        for (std::thread& t : threads_->running) t.join();
        threads_->running.clear();
        std::lock_guard lock(shared_->mutex);
        // Cleared only after the joins; left set, it would make threads started later end at once.
        shared_->stopping = false;
    } else {
        bool queued = false;
        {
            std::lock_guard lock(shared_->mutex);
            queued = !shared_->queue.empty();
        }
        // With an empty queue no threads are started here; the next Submit does it.
        if (queued) {
            StartThreads();
            shared_->workReady.notify_all();
        }
    }
}

void BackgroundWorker::Shutdown() {
    std::deque<std::shared_ptr<WorkTicket>> dropped;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        dropped.swap(shared_->queue);
        for (auto& ticket : dropped) {
            ticket->taken_ = true;
            // Written before done_ is released, so whoever sees IsDone also sees that the job was
            // dropped.
            ticket->dropped_ = true;
            ticket->job_ = nullptr;
            ticket->done_.store(true, std::memory_order_release);
        }
        shared_->jobDone.notify_all();
    }
    shared_->workReady.notify_all();
    for (std::thread& t : threads_->running) t.join();
    threads_->running.clear();
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = false;
}

void BackgroundWorker::StartThreads() {
    if (!threads_->running.empty()) return;
    // Each thread gets its own shared pointer to the queue and lock.
    for (int i = 0; i < kThreads; ++i) threads_->running.emplace_back(ThreadMain, shared_);
}

void BackgroundWorker::ThreadMain(std::shared_ptr<Shared> shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->workReady.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
        // Tested before the queue is touched, so jobs still waiting stay there when the threads
        // are told to end.
        if (shared->stopping) return;
        std::shared_ptr<WorkTicket> next = std::move(shared->queue.front());
        shared->queue.pop_front();
        next->taken_ = true;
        // Raised under the same lock as the pop, so RunPendingNow cannot find an empty queue and a
        // zero count while a job is in hand.
        ++shared->running;
        std::function<void()> job = std::move(next->job_);
        lock.unlock();
        next->Run(std::move(job));
        // Lets go of the ticket before locking again; if this was the last reference, it is
        // destroyed outside the lock.
        next.reset();
        lock.lock();
    }
}

}  // namespace engine
