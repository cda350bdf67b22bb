#pragma once

namespace engine {

// The engine's clocks. Game time advances by the frame time times the time scale
// and stops while the scale is 0; real time always advances by the unscaled frame
// time (in headless runs exactly 1/60 s a frame, so both are deterministic).
class Time {
public:
    static float DeltaTime();            // game seconds of this frame
    static float UnscaledDeltaTime();    // real seconds of this frame
    static float TimeSinceStart();       // game seconds since the engine started
    static float FixedTime();            // game time sampled at the start of this frame
    static float RealtimeSinceStartup(); // real seconds since the engine started
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static long long FrameCount();

    // Double-precision clocks for timers, so long runs do not lose resolution.
    static double TimeSinceStartPrecise();
    static double RealTimePrecise();

    // Called by the engine at the start of each frame.
    static void BeginFrame(float unscaledDelta);
    static void Reset();
};

}  // namespace engine
