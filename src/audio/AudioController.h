#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio/PlaySoundClass.h"
#include "audio/SoundOptions.h"
#include "audio/SoundTypes.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

// Plays every sound of the game: music, effects and voice phrases, each on an audio
// source of its own, started at once, after a delay, or queued behind the sounds of its
// kind. Lives for the whole run. Callers get back how long a sound lasts.
class AudioController : public engine::Component {
public:
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
    enum class FADE_TYPE : int { fadeIn = 0, fadeOut = 1 };
    enum class FADE_STATUS : int { ALL = 0, CURRENT = 1 };
    using AudioCallback = std::function<void(engine::AudioSource*)>;

    static AudioController* instance;
    // Whether effects and voice phrases may play now (kept in the run's state; SetSxfAllow and
    // SetVoiceAllow switch them, at once or after a delay).
    static bool& isCanPlaySfx();
    static bool& isCanPlayVoice();

    // The instance; made on a new object named "AudioController" when there is none.
    static AudioController* Instance();

    // `PlaySoundEffect(BUCKET, {.delay = 0.8f})`: each option by its name (SoundOptions).
    float PlaySoundEffect(SOUND_TYPE type, const SoundOptions& options = {});

    // Decodes every variant of `types` and of the effects every scene plays (BELL) for the mixer,
    // so a first play in the scene costs no decode; the effects and music decoded for the scene
    // before, and those decoded on a play, are freed unless the scene wants them or a record still
    // plays them. Called as a scene is built; without a sound device it loads the clips only.
    // `scene` names the scene being built: what a prefetch for it decoded already (`music` too) is
    // handed to the mixer as it is; the effects it has not are decoded here as before, the music
    // by its first play.
    static void PreloadSoundEffects(std::span<const SOUND_TYPE> types, const std::string& scene = {},
                                    MUSIC_TYPE music = MUSIC_TYPE::NONE);
    // The job that reads and decodes, on a worker thread, what PreloadSoundEffects(types, scene,
    // music) will want, while the scene loads; empty when there is nothing to decode. The music
    // only while music is switched on. The job touches only its own buffers, so it may run late
    // or never: the preload then decodes as before. A newer prefetch for the same scene replaces
    // an older one.
    static std::function<void()> PrefetchSoundEffects(const std::string& scene, std::span<const SOUND_TYPE> types,
                                                      MUSIC_TYPE music = MUSIC_TYPE::NONE);
    // The effect and music files whose mixer copies this controller keeps now (resource paths).
    static std::vector<std::string> PreloadedSoundEffects();

    float PlayMusic(MUSIC_TYPE type, float volume);
    float PlayMusic(MUSIC_TYPE type) { return PlayMusic(type, 1.0f); }

    // A voice phrase by type or by name, in the current language (`loop` does not apply).
    float PlayVoice(VOICE_TYPE type, const SoundOptions& options = {});
    float PlayVoice(const std::string& name, const SoundOptions& options = {});

    std::string GetVoicePath(const std::string& name) const;

    void FadeAudioByType(AUDIO_TYPE kind, VOICE_TYPE voiceType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                         FADE_TYPE fadeType, float time, float delay, FADE_STATUS status);
    void FadeAudioByType(MUSIC_TYPE type, FADE_TYPE fadeType, float time, float delay = 0.0f);
    void FadeAudioByType(SOUND_TYPE type, FADE_TYPE fadeType, float time, float delay = 0.0f);
    void FadeAudioByType(VOICE_TYPE type, FADE_TYPE fadeType, float time, float delay = 0.0f);
    void FadeLoopAudio(AUDIO_TYPE kind, FADE_TYPE fadeType, float time);
    void FadeOutAll();
    void FadeOutAll(float delay);
    void StopAll();

    void SetVolume(AUDIO_TYPE kind, VOICE_TYPE voiceType, SOUND_TYPE soundType, MUSIC_TYPE musicType, float volume);
    void SetVolume(VOICE_TYPE type, float volume);
    void SetVolume(SOUND_TYPE type, float volume);
    void SetVolume(MUSIC_TYPE type, float volume);

    bool IsSoundPlayNow(SOUND_TYPE type = SOUND_TYPE::ALL) const;
    bool IsMusicPlayNow(MUSIC_TYPE type = MUSIC_TYPE::ALL) const;
    bool IsVoicePlayNow(VOICE_TYPE type = VOICE_TYPE::ALL) const;
    bool IsVoicePlayNow(const std::string& path) const;
    float GetSoundPlayEnd(SOUND_TYPE type) const;
    float GetVoiceLength(VOICE_TYPE type) const;
    float GetVoiceLength(const std::string& name) const;

    void SetVoiceAllow(bool flag, float delay);
    void SetSxfAllow(bool flag, float delay);

    const std::list<PlaySoundClass>& ListPlaySound() const { return listPlaySound; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Request {
        const std::string& path;  // outlives the request (Play copies what it keeps)
        float volume;
        float delay;
        bool isAddToStack;
        AUDIO_TYPE kind;
        VOICE_TYPE voiceType;
        SOUND_TYPE soundType;
        MUSIC_TYPE musicType;
        bool isLoop;
    };

    float Play(const Request& request);
    float GetTimeToPlay(const PlaySoundClass& record) const;
    float RemainingTime(const PlaySoundClass& record) const;
    void StartDelayedPlay(PlaySoundClass& record);
    engine::Routine PlaySoundWithDelay(engine::Ref<engine::AudioSource> source, float delay);
    engine::Routine CompleteAfter(engine::Ref<engine::AudioSource> source, float seconds);
    void PlaySoundWithCallback(PlaySoundClass& record);
    void OnPlayComplete(engine::AudioSource* source);
    // Takes an ended record out of the list; returns the one after it.
    std::list<PlaySoundClass>::iterator Retire(std::list<PlaySoundClass>::iterator record);
    void PlayNext(AUDIO_TYPE kind);
    void DestroyRecordSource(PlaySoundClass& record);
    PlaySoundClass* FindRecord(const engine::AudioSource* source);
    bool Matches(const PlaySoundClass& r, AUDIO_TYPE kind, VOICE_TYPE v, SOUND_TYPE s, MUSIC_TYPE m) const;
    void StopNamedTweens(const std::string& name);
    void StartVolumeTween(PlaySoundClass& record, float to, float time, float delay, bool realTime, bool completeAfter);
    float DefaultFadeTime() const;

    // std::list keeps records in place while routines and tweens refer to them by source.
    std::list<PlaySoundClass> listPlaySound;
    // Ended records' nodes, made into new records by the next plays, so a sound played allocates
    // no node and no path. At most kSpareRecords.
    static constexpr std::size_t kSpareRecords = 64;
    std::list<PlaySoundClass> spareRecords_;
    std::multimap<std::string, engine::Tween::Id> volumeTweens_;
};
