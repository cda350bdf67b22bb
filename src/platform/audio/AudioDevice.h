#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/DecodedSound.h"

namespace engine {

// The sound output. Without it (no device, headless runs) everything still
// works and times itself; only nothing is heard.
class AudioDevice {
public:
    static constexpr int kChannels = 64;
    // Frames per device buffer: the lever on the delay from a play request to its first sample.
    static constexpr int kBufferFrames = 256;
    // What Open asks the system for. It may get another rate or channel count (MixFormat says).
    static constexpr SoundFormat kRequestedFormat{44100, 2};

    // Opens SDL_mixer on the current audio driver; false (and a log line) when there is no device.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // The format the mixer mixes in, while a device is open and mixes 16-bit samples.
    static std::optional<SoundFormat> MixFormat();
    // Pauses or resumes every playing sound (the window lost or regained the focus).
    static void SetPaused(bool paused);
    static bool Paused();
    // Grows each time a device opens, so clips know when their mixer copy is stale.
    static std::uint64_t Generation();
};

}  // namespace engine
