#pragma once

#include <cstddef>
#include <functional>

namespace baker {

// Calls body(i) for every i in [0, count) on up to `jobs` threads (0: one per
// hardware thread). When bodies throw, no new index is started and, after all
// threads have stopped, the exception of the lowest failing index is rethrown,
// so that a failing bake reports the same file however the threads ran.
void ParallelFor(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& body);

}  // namespace baker
