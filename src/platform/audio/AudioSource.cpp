#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_ >= 0 && AudioDevice::IsOpen()) Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

void AudioSource::Play() { Start(loop_); }
void AudioSource::PlayOnce() { Start(false); }

void AudioSource::Start(bool loop) {
    Stop();
    if (!clip_) return;
    playing_ = true;
    playingLoop_ = loop;
    startedAt_ = Time::RealTimePrecise();
    if (Mix_Chunk* chunk = clip_->Chunk()) {
        channel_ = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel_ >= 0) {
            Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
            if (AudioDevice::Paused()) Mix_Pause(channel_);
        }
    }
}

void AudioSource::Stop() {
    // Only while the channel still plays our copy (it may have ended and been taken by another
    // sound). A copy freed since has halted its channels already, and asking the clip for one
    // here must not decode it again.
    Mix_Chunk* mine = clip_ ? clip_->DecodedChunk() : nullptr;
    if (channel_ >= 0 && AudioDevice::IsOpen() && mine && Mix_GetChunk(channel_) == mine) Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip_) return false;
    return playingLoop_ || Time::RealTimePrecise() - startedAt_ < clip_->Length();
}

}  // namespace engine
