#pragma once

#include <cstdint>

namespace engine {

// The sound output. Without it (no device, headless runs) everything still
// works and times itself; only nothing is heard.
class AudioDevice {
public:
    static constexpr int kChannels = 64;
    // Frames per device buffer: the lever on the delay from a play request to its first sample.
    static constexpr int kBufferFrames = 256;

    // Opens SDL_mixer on the current audio driver; false (and a log line) when there is no device.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Pauses or resumes every playing sound (the window lost or regained the focus).
    static void SetPaused(bool paused);
    static bool Paused();
    // Grows each time a device opens, so clips know when their mixer copy is stale.
    static std::uint64_t Generation();
};

}  // namespace engine
