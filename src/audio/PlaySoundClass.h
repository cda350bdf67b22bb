#pragma once

#include <memory>
#include <string>

#include "audio/SoundTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

// One requested sound, owned by the audio controller's list.
class PlaySoundClass {
public:
    enum class AUDIO_TYPE : int { none = 0, voice = 1, music = 2, sound = 3 };

    std::string audioPath;  // also the name of its volume tweens
    engine::Ref<engine::AudioSource> audioSource;
    bool isAddToStack = false;
    AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
    float delay = 0.0f;
    float volume = 1.0f;
    bool isLoop = false;
    VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
    SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
    MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;
    bool startFadeOut = false;
    float timeAdded = -1.0f;
    float timePlayBegin = -1.0f;  // a looping sound keeps -1
    // Its delayed play has been started; the queue never starts it a second time.
    bool isPlayStarted = false;

    float ClipLength() const {
        const engine::AudioSource* source = audioSource.Get();
        return source && source->Clip() ? source->Clip()->Length() : 0.0f;
    }
    bool HasBegun() const { return timePlayBegin >= 0.0f; }
};
