// Heap allocations made by the benchmark's own thread so far (the engine's counting operator new,
// outside SDL and the driver), so a frame's count is the difference of two readings around it.
#pragma once

#include "platform/core/AllocationCount.h"

inline long long BenchAllocations() { return engine::AllocationCount(); }
