/*
 * Keeps one process-wide set of clocks that BeginFrame advances and the getters only read, so
 * times and deltas hold still between two BeginFrame calls.
 */
#include "platform/core/Time.h"

namespace engine {
namespace {

struct Clocks {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    double realTime = 0.0;
    float scale = 1.0f;
    long long frame = 0;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

}  // namespace

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
float Time::TimeSinceStart() { return static_cast<float>(State().gameTime); }
float Time::FixedTime() { return static_cast<float>(State().gameTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realTime); }
float Time::TimeScale() { return State().scale; }
// NaN fails the comparison too, so it also becomes 0.
void Time::SetTimeScale(float scale) { State().scale = scale > 0.0f ? scale : 0.0f; }
long long Time::FrameCount() { return State().frame; }
double Time::TimeSinceStartPrecise() { return State().gameTime; }
double Time::RealTimePrecise() { return State().realTime; }

void Time::BeginFrame(float unscaledDelta) {
    Clocks& c = State();
    c.unscaledDelta = unscaledDelta > 0.0f ? unscaledDelta : 0.0f;
    // Takes the scale as it is now, so a later SetTimeScale first shows in the next frame's delta.
    // At scale 0.5, a 0.02 s frame adds 0.01 s of game time and 0.02 s of real time.
    c.delta = c.unscaledDelta * c.scale;
    c.gameTime += c.delta;
    c.realTime += c.unscaledDelta;
    ++c.frame;
}

void Time::Reset() { State() = Clocks{}; }

}  // namespace engine
