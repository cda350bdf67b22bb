#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixLimiter.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
bool gOpen = false;
// Touched only by the sound thread, once the device is open.
MixLimiter gLimiter;

void LimitMix(void*, Uint8* stream, int bytes) {
    gLimiter.Process(reinterpret_cast<std::int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(std::int16_t)), 2);
}
bool gPaused = false;
std::uint64_t gGeneration = 0;
}  // namespace

bool AudioDevice::Open() {
    if (gOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("No sound device: ") + SDL_GetError());
        return false;
    }
    // A small buffer keeps the time from a tap to its sound short: a sound starts with the
    // buffer after the one playing, so it waits one to two buffers (5.8-11.6 ms at 256 frames;
    // 512 made it 11.6-23.2 ms).
    if (Mix_OpenAudio(kRequestedFormat.rate, AUDIO_S16SYS, kRequestedFormat.channels, kBufferFrames) != 0) {
        Log::Error(std::string("No sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    // Headroom in the mixer and the level restored after it (see MixLimiter); only for the
    // 16-bit stereo stream the limiter reads, which is what was asked for.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2) {
        gLimiter = MixLimiter(rate);
        Mix_MasterVolume(MixLimiter::kMixerVolume);
        Mix_SetPostMix(LimitMix, nullptr);
    }
    gOpen = true;
    gPaused = false;
    ++gGeneration;
    Log::Info(std::string("Sound device open on the ") + SDL_GetCurrentAudioDriver() + " driver");
    return true;
}

void AudioDevice::Close() {
    if (!gOpen) return;
    Mix_HaltChannel(-1);
    // Nothing plays any more: the mixer copies can go while the mixer is still there.
    AudioClip::ReleaseAllChunks();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
    ++gGeneration;
}

bool AudioDevice::IsOpen() { return gOpen; }

std::optional<SoundFormat> AudioDevice::MixFormat() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!gOpen || Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return std::nullopt;
    return SoundFormat{rate, channels};
}

void AudioDevice::SetPaused(bool paused) {
    gPaused = paused;
    if (!gOpen) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

bool AudioDevice::Paused() { return gPaused; }
std::uint64_t AudioDevice::Generation() { return gGeneration; }

}  // namespace engine
