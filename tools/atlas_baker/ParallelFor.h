#pragma once

#include <cstddef>
#include <functional>

namespace baker {

// The CPUs this process may run on: its affinity mask, which `taskset`, a
// container's cpuset or a CI runner narrows, unlike the machine's core count.
// At least 1.
unsigned UsableCpus();

// How many threads a ParallelFor over `count` items starts: `jobs` when one is
// asked for (0: one per usable CPU), never more than there are items nor more
// than the usable CPUs (threads beyond them only fight over the same cores and
// multiply the memory of the images in flight), and at least 1.
unsigned ThreadCount(unsigned jobs, std::size_t count, unsigned usableCpus);

// Calls body(i) for every i in [0, count) on ThreadCount(jobs, count,
// UsableCpus()) threads. When bodies throw, no new index is started and, after
// all threads have stopped, the exception of the lowest failing index is
// rethrown, so that a failing bake reports the same file however the threads ran.
void ParallelFor(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& body);

}  // namespace baker
