#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {
bool gOpen = false;
bool gPaused = false;
std::uint64_t gGeneration = 0;
}  // namespace

bool AudioDevice::Open() {
    if (gOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("No sound device: ") + SDL_GetError());
        return false;
    }
    // A small buffer keeps the time from a tap to its sound short.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) {
        Log::Error(std::string("No sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    gOpen = true;
    gPaused = false;
    ++gGeneration;
    Log::Info(std::string("Sound device open on the ") + SDL_GetCurrentAudioDriver() + " driver");
    return true;
}

void AudioDevice::Close() {
    if (!gOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
    ++gGeneration;
}

bool AudioDevice::IsOpen() { return gOpen; }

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
