#pragma once

#include "platform/core/AllocationCount.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// The graphics driver keeps some allocations for the life of the process and unloads the
// code that made them, so the leak checker cannot name it. While one of these lives, what
// SDL and the driver allocate (starting up, drawing, shutting down) is not checked; the
// game's own allocations (everything an engine step makes) are. Nor are they counted as the
// game's allocations in a frame.
struct DriverAllocations {
    UncountedAllocations uncounted;
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace engine
