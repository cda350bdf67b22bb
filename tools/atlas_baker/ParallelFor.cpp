/*
 * Threads share one atomic counter and each takes the next index from it until count is reached or
 * a body has thrown. The calling thread works too, so the pool holds one thread fewer than
 * ThreadCount gives. The failure is written under a mutex and read after the pool has joined.
 */
#include "ParallelFor.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace baker {

unsigned UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int cpus = CPU_COUNT(&set);
        if (cpus > 0) {
            return static_cast<unsigned>(cpus);
        }
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned ThreadCount(unsigned jobs, std::size_t count, unsigned usableCpus) {
    const unsigned cpus = std::max(1u, usableCpus);
    const unsigned wanted = jobs == 0 ? cpus : std::min(jobs, cpus);
    // With 8 jobs, 4 CPUs and 2 items this gives 2; with no items it gives 1.
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(wanted, count)));
}

void ParallelFor(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& body) {
    const std::size_t threads = ThreadCount(jobs, count, UsableCpus());

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex failureMutex;
    std::size_t failedIndex = count;
    std::exception_ptr failure;

    auto work = [&] {
        while (!failed.load()) {
            const std::size_t i = next.fetch_add(1);
            if (i >= count) {
                return;
            }
            try {
                body(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                // Indices are handed out in ascending order and a taken index still runs after a
                // failure elsewhere, so the lowest failing one is always reached.
                if (i < failedIndex) {
                    failedIndex = i;
                    failure = std::current_exception();
                }
                failed.store(true);
            }
        }
    };

    if (threads <= 1) {
        work();
    } else {
        // The jthreads join when this block ends, before failure is read below.
        std::vector<std::jthread> pool;
        pool.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) {
            pool.emplace_back(work);
        }
        work();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace baker
