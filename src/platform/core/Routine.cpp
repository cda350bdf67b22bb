#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace engine {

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
