#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class BackgroundWorker;

// One job handed to the worker. The main thread polls it (a scene load holds on it) or waits for it.
class WorkTicket {
public:
    // True once the job has run (or was dropped because its worker ended first). Any thread.
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Blocks until the job is done. A job still waiting in the queue runs now on the calling thread,
    // so waiting never depends on a worker thread being free (nor on one existing: manual mode).
    void Wait();
    // After IsDone: what the job threw (its what()), else empty.
    const std::string& Error() const { return error_; }
    // After IsDone: the job never ran; its worker ended first.
    bool Dropped() const { return dropped_; }

private:
    friend class BackgroundWorker;
    struct Shared;

    // Runs the job taken off the queue (taken_ already set under the lock) and marks it done.
    void Run(std::function<void()> job);

    std::shared_ptr<Shared> shared_;  // the worker's queue and lock; outlives the worker object
    std::function<void()> job_;       // cleared once taken to run
    std::string error_;
    bool dropped_ = false;
    bool taken_ = false;              // under the queue's lock: a thread has started the job
    std::atomic<bool> done_{false};
};

// Threads that run jobs away from the main thread while a scene loads: decoding pictures and
// sounds into plain buffers. A job touches no engine object, no renderer or GL, no mixer channel
// and not the log; it fills buffers the submitter owns (shared with the job), and the main thread
// takes them later, once the ticket is done. An exception out of a job is kept in its ticket.
//
// The engine owns one; its threads start with the first job and end with the engine, which drops
// the jobs still queued (their tickets read done and Dropped).
class BackgroundWorker {
public:
    static constexpr int kThreads = 2;

    BackgroundWorker();
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    std::shared_ptr<WorkTicket> Submit(std::function<void()> job);
    // Runs every queued job on the calling thread and waits for the ones running: afterwards every
    // ticket handed out so far is done.
    void RunPendingNow();
    // Manual mode, for tests: no threads run jobs; they wait in the queue until RunPendingNow() or
    // a ticket's Wait(). Switching it on waits for whatever a thread is running.
    void SetManual(bool manual);
    bool Manual() const { return manual_; }
    // Ends the threads after the job each is running; the queued jobs are dropped. Submit afterwards
    // starts them again.
    void Shutdown();

private:
    friend class WorkTicket;
    using Shared = WorkTicket::Shared;

    void StartThreads();
    static void ThreadMain(std::shared_ptr<Shared> shared);

    struct Threads;

    std::shared_ptr<Shared> shared_;
    std::unique_ptr<Threads> threads_;
    bool manual_ = false;
};

}  // namespace engine
