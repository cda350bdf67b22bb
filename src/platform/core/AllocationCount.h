#pragma once

namespace engine {

// Heap allocations (every operator new) made on the calling thread so far, outside any
// UncountedAllocations scope: a frame's count is the difference of two readings around it. The
// program replaces operator new with a counting one for this (malloc and a thread-local add); the
// sanitizer builds keep the sanitizers' own, and there nothing is counted.
long long AllocationCount();
// False where nothing is counted (AllocationCount stays 0).
bool AllocationsCounted();

// While one lives, the calling thread's allocations are not counted: around calls into SDL and the
// graphics driver, whose allocations are theirs, not the game's.
class UncountedAllocations {
public:
    UncountedAllocations();
    ~UncountedAllocations();
    UncountedAllocations(const UncountedAllocations&) = delete;
    UncountedAllocations& operator=(const UncountedAllocations&) = delete;
};

}  // namespace engine
