#include "platform/core/Routine.h"

#include <new>

#include "platform/core/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#define GRINWICK_POOL_ROUTINE_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRINWICK_POOL_ROUTINE_FRAMES 0
#endif
#endif
#ifndef GRINWICK_POOL_ROUTINE_FRAMES
#define GRINWICK_POOL_ROUTINE_FRAMES 1
#endif

namespace engine {

#if GRINWICK_POOL_ROUTINE_FRAMES
namespace {

// Freed frames by size class (64 bytes a step, up to 2 KiB), each class a list threaded through
// the frames themselves. A class keeps at most kKeptPerClass frames, so what the pool holds is
// bounded by the most routines of a size ever alive at once. Per thread: a frame freed on
// another thread goes to that thread's pool, which is only memory changing hands. The sanitizer
// builds skip the pool, so a frame used after its routine ended is still caught there.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;
constexpr int kKeptPerClass = 256;

struct FreeFrame {
    FreeFrame* next;
};
// Trivially destroyed: a routine may end during the static teardown at exit, after the thread's
// own objects are gone, and still find its pool. What it keeps is given back with the process.
struct FramePool {
    FreeFrame* free[kClasses] = {};
    int kept[kClasses] = {};
};
thread_local FramePool tFrames;

std::size_t FrameClass(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = tFrames.free[c]) {
        tFrames.free[c] = frame->next;
        --tFrames.kept[c];
        return frame;
    }
    return ::operator new(c * kClassBytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kClasses || tFrames.kept[c] >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    tFrames.free[c] = new (frame) FreeFrame{tFrames.free[c]};
    ++tFrames.kept[c];
}
#else
void* Routine::promise_type::operator new(std::size_t size) { return ::operator new(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t) noexcept { ::operator delete(frame); }
#endif

bool Routine::Ready(long long frame, double gameTime, double realTime) const {
    if (!handle_ || handle_.done()) return false;
    const Wait& wait = handle_.promise().wait;
    if (frame <= wait.frame) return false;  // never twice in the frame it suspended in
    switch (wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return gameTime >= wait.until;
        case WaitKind::RealSeconds: return realTime >= wait.until;
        case WaitKind::Until: return !wait.condition || wait.condition();
    }
    return true;
}

namespace {
void SetWait(Routine::Handle h, Routine::WaitKind kind, double until, std::function<bool()> condition = {}) {
    Routine::Wait& wait = h.promise().wait;
    wait.kind = kind;
    wait.until = until;
    wait.frame = Time::FrameCount();
    wait.condition = std::move(condition);
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, Routine::WaitKind::NextFrame, 0.0); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::WaitKind::GameSeconds, Time::TimeSinceStartPrecise() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::WaitKind::RealSeconds, Time::RealTimePrecise() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const { SetWait(h, Routine::WaitKind::Until, 0.0, condition); }

}  // namespace engine
