/*
 * Replaces the global operator new and delete so that a heap request adds one to a counter of the
 * calling thread, unless that thread's skip depth is above zero. The forms of new here end in one
 * of two helpers, which count first and then take memory from the C library; the deletes hand it
 * to free. Counter and depth are per thread, so neither needs a lock. Where the replacements are
 * compiled out, nothing raises the counter.
 */
#include "platform/core/AllocationCount.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GRINWICK_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define GRINWICK_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef GRINWICK_COUNT_ALLOCATIONS
#define GRINWICK_COUNT_ALLOCATIONS 1
#endif

namespace {
// Plain thread-locals: constant-initialised, so operator new may touch them on any thread at any
// time, before main and while a thread ends.
thread_local long long tAllocations = 0;
// A depth rather than a flag, so scopes can nest: with two open it is 2, and when the inner one
// ends it is 1 and counting stays off.
thread_local int tUncounted = 0;
}  // namespace

namespace engine {

long long AllocationCount() { return tAllocations; }
bool AllocationsCounted() { return GRINWICK_COUNT_ALLOCATIONS != 0; }
UncountedAllocations::UncountedAllocations() { ++tUncounted; }
UncountedAllocations::~UncountedAllocations() { --tUncounted; }

}  // namespace engine

#if GRINWICK_COUNT_ALLOCATIONS
namespace {
void* CountedAllocate(std::size_t size) {
    if (tUncounted == 0) ++tAllocations;
    // malloc(0) may return null, which operator new would take for a failure, so an empty request
    // asks for one byte.
    return std::malloc(size ? size : 1);
}
void* CountedAlignedAllocate(std::size_t size, std::align_val_t align) {
    if (tUncounted == 0) ++tAllocations;
    const auto a = static_cast<std::size_t>(align);
    // Rounds up: 20 bytes at alignment 16 gives 35 / 16 * 16 = 32.
    return std::aligned_alloc(a, (size + a - 1) / a * a);  // aligned_alloc wants a multiple of the alignment
}
}  // namespace

// The replacements pair malloc with free throughout, which GCC cannot see across them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = CountedAllocate(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once, there.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = CountedAlignedAllocate(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif
