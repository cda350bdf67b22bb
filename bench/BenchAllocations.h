// Heap allocations made by the whole benchmark program so far (every operator new counts), so a
// frame's count is the difference of two readings around it.
#pragma once

long long BenchAllocations();
