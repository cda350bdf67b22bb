#include "audio/AudioController.h"

#include <algorithm>
#include <set>

#include "app/CameraFadeController.h"
#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "audio/MusicDefine.h"
#include "audio/SoundDefines.h"
#include "audio/VoiceDefines.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundPrefetch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace engine;

AudioController* AudioController::instance = nullptr;
bool& AudioController::isCanPlaySfx() { return RunState::Current().sound.canPlaySfx; }
bool& AudioController::isCanPlayVoice() { return RunState::Current().sound.canPlayVoice; }

namespace {
constexpr const char* kEffectsFolder = "Sounds/Effects/";
constexpr const char* kMusicFolder = "Sounds/Music/";
// Played in every scene (the buttons' and the games' bell), so never let go.
constexpr SOUND_TYPE kCommonEffects[] = {SOUND_TYPE::BELL};

// The effect and music clips whose mixer copies we keep, by path: the current scene's and those
// played since. Never destroyed, like the clip cache's holder set: the clips may outlive the device.
std::map<std::string, std::shared_ptr<const AudioClip>>& DecodedEffects() {
    static auto* effects = new std::map<std::string, std::shared_ptr<const AudioClip>>();
    return *effects;
}
}  // namespace

AudioController* AudioController::Instance() {
    if (!instance) GameObject::Create("AudioController")->AddComponent<AudioController>();
    return instance;
}

void AudioController::Awake() {
    if (instance && instance != this) {
        GameObject::Destroy(Owner());  // the run already has one
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(Owner());
}

void AudioController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float AudioController::DefaultFadeTime() const {
    return CameraFadeController::instance ? CameraFadeController::instance->_cameraFadeTime : 0.8f;
}

// --- Preloading ---

namespace {

// The scene's own effects and the common ones, every variant.
std::set<std::string> WantedEffects(std::span<const SOUND_TYPE> types) {
    std::set<std::string> wanted;
    auto want = [&](SOUND_TYPE type) {
        for (const std::string& name : SoundDefines::GetAllSoundStrByType(type)) wanted.insert(kEffectsFolder + name);
    };
    for (SOUND_TYPE type : kCommonEffects) want(type);
    for (SOUND_TYPE type : types) want(type);
    return wanted;
}

// The path of the scene's music; empty for none, or while music is switched off (a child who
// switches it on in the menu has it decoded by that play, as before).
std::string WantedMusic(MUSIC_TYPE music) {
    if (music == MUSIC_TYPE::NONE || music == MUSIC_TYPE::ALL || !ConfigMain::IsPlayMusic()) return {};
    return kMusicFolder + MusicDefine::GetMusicStrByType(music);
}

// Prefetches waiting for their scene's build, newest last. Two at most: a load that never
// activates must not keep its decoded samples for the rest of the run. Never destroyed, like the
// effects above.
std::vector<std::pair<std::string, std::shared_ptr<SoundPrefetch>>>& Prefetches() {
    static auto* prefetches = new std::vector<std::pair<std::string, std::shared_ptr<SoundPrefetch>>>();
    return *prefetches;
}
constexpr std::size_t kMaxPrefetches = 2;

std::shared_ptr<SoundPrefetch> TakePrefetch(const std::string& scene) {
    auto& prefetches = Prefetches();
    for (auto it = prefetches.begin(); it != prefetches.end(); ++it) {
        if (it->first != scene) continue;
        std::shared_ptr<SoundPrefetch> prefetch = std::move(it->second);
        prefetches.erase(it);
        return prefetch;
    }
    return nullptr;
}

}  // namespace

std::function<void()> AudioController::PrefetchSoundEffects(const std::string& scene, std::span<const SOUND_TYPE> types,
                                                             MUSIC_TYPE music) {
    TakePrefetch(scene);  // an older one for the scene is dropped
    std::set<std::string> wanted = WantedEffects(types);
    if (std::string path = WantedMusic(music); !path.empty()) wanted.insert(std::move(path));
    // Before the device is open (the first scene loads while SDL starts) the format it asks for;
    // should it get another, the decodes are dropped at the handover and the preload decodes.
    const SoundFormat format = AudioDevice::MixFormat().value_or(AudioDevice::kRequestedFormat);
    auto prefetch = std::make_shared<SoundPrefetch>(std::vector<std::string>(wanted.begin(), wanted.end()), format);
    if (prefetch->Pending() == 0) return {};
    auto& prefetches = Prefetches();
    if (prefetches.size() >= kMaxPrefetches) prefetches.erase(prefetches.begin());
    prefetches.emplace_back(scene, prefetch);
    return [prefetch] { prefetch->Run(); };
}

void AudioController::PreloadSoundEffects(std::span<const SOUND_TYPE> types, const std::string& scene, MUSIC_TYPE music) {
    // 1. The paths the scene wants: its own effects and the common ones, and its music.
    std::set<std::string> wanted = WantedEffects(types);
    const std::string musicPath = WantedMusic(music);
    if (!musicPath.empty()) wanted.insert(musicPath);
    // 2. Let go of the others, unless a record still plays them (they go at the next switch).
    auto& decoded = DecodedEffects();
    for (auto it = decoded.begin(); it != decoded.end();) {
        bool playing = false;
        if (instance) {
            for (const PlaySoundClass& r : instance->listPlaySound) {
                const AudioSource* source = r.audioSource.Get();
                if (source && source->Clip() == it->second) playing = true;
            }
        }
        if (wanted.contains(it->first) || playing) {
            ++it;
        } else {
            it->second->ReleaseDecoded();
            it = decoded.erase(it);
        }
    }
    // 3. The wanted ones: handed over from the scene's prefetch when it decoded them, else loaded
    //    and decoded now. A missing or damaged clip is logged by its first play as before. The
    //    music (several megabytes, a long decode) is never decoded here: without a prefetch its
    //    first play decodes it, as before.
    const std::shared_ptr<SoundPrefetch> prefetch = scene.empty() ? nullptr : TakePrefetch(scene);
    for (const std::string& path : wanted) {
        std::shared_ptr<const AudioClip> clip = prefetch ? prefetch->Take(path) : nullptr;
        if (path == musicPath) {
            if (clip && clip->IsDecoded()) decoded[path] = std::move(clip);
            continue;
        }
        std::string fault;
        if (!clip) clip = AudioClip::Load(path, fault);
        if (!clip) continue;
        clip->Decode();  // nothing to do when it is decoded already
        decoded[path] = std::move(clip);
    }
}

std::vector<std::string> AudioController::PreloadedSoundEffects() {
    std::vector<std::string> paths;
    for (const auto& [path, clip] : DecodedEffects()) paths.push_back(path);
    return paths;
}

// --- Requests ---

namespace {

// An effect's resource path by its name, built once: effects are played all the time, and a
// path is longer than a string holds without an allocation. The names are the catalogue's, a
// small set; never destroyed, like the other run-long tables here.
const std::string& EffectPath(const std::string& name) {
    static auto* paths = new std::map<std::string, std::string, std::less<>>();
    auto it = paths->find(name);
    if (it == paths->end()) it = paths->emplace(name, kEffectsFolder + name).first;
    return it->second;
}

}  // namespace

float AudioController::PlaySoundEffect(SOUND_TYPE type, const SoundOptions& o) {
    return Play({EffectPath(SoundDefines::GetSoundStrByType(type)), o.volume, o.delay, o.queued, AUDIO_TYPE::sound,
                 VOICE_TYPE::NONE, type, MUSIC_TYPE::NONE, o.loop});
}

float AudioController::PlayMusic(MUSIC_TYPE type, float volume) {
    const std::string path = kMusicFolder + MusicDefine::GetMusicStrByType(type);
    return Play({path, volume, 0.0f, false, AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, type, true});
}

float AudioController::PlayVoice(VOICE_TYPE type, const SoundOptions& o) {
    const std::string path = "Sounds/Voice/" + ConfigMain::CurrentLanguage() + "/" + VoiceDefines::GetVoiceStrByType(type);
    return Play({path, o.volume, o.delay, o.queued, AUDIO_TYPE::voice, type, SOUND_TYPE::NONE, MUSIC_TYPE::NONE, false});
}

float AudioController::PlayVoice(const std::string& name, const SoundOptions& o) {
    return Play({GetVoicePath(name), o.volume, o.delay, o.queued, AUDIO_TYPE::voice, VOICE_TYPE::ALL, SOUND_TYPE::NONE,
                 MUSIC_TYPE::NONE, false});
}

std::string AudioController::GetVoicePath(const std::string& name) const {
    const std::string& lang = ConfigMain::CurrentLanguage();
    return "Sounds/Voice/" + lang + "/" + name + "-" + lang;
}

float AudioController::Play(const Request& r) {
    // 1. The settings and the run's permissions.
    if (r.kind == AUDIO_TYPE::voice && (!ConfigMain::IsPlayVoice() || !isCanPlayVoice())) return 0.0f;
    if (r.kind == AUDIO_TYPE::music && !ConfigMain::IsPlayMusic()) return 0.0f;
    if (r.kind == AUDIO_TYPE::sound && (!ConfigMain::IsPlaySfx() || !isCanPlaySfx())) return 0.0f;
    // 2. The clip.
    std::string fault;
    std::shared_ptr<const AudioClip> clip = AudioClip::Load(r.path, fault);
    if (!clip) {
        // The path alone for a clip that is not there; with what is wrong for a damaged one.
        Log::Error(fault.empty() ? r.path : r.path + ": " + fault);
        return 0.0f;
    }
    // An effect or a piece of music decoded by this play is kept track of, so the next scene switch
    // can free it (voices are short and few, and stay).
    if (r.kind == AUDIO_TYPE::sound || r.kind == AUDIO_TYPE::music) DecodedEffects()[r.path] = clip;
    // 3. A volume of exactly 1 means the catalogue's.
    float volume = r.volume;
    if (volume == 1.0f) {
        switch (r.kind) {
            case AUDIO_TYPE::music: volume = MusicDefine::GetVolume(r.musicType); break;
            case AUDIO_TYPE::sound: volume = SoundDefines::GetVolume(r.soundType); break;
            case AUDIO_TYPE::voice: volume = VoiceDefines::GetVolume(); break;
            case AUDIO_TYPE::none: break;
        }
    }
    // 4. The record, with a source of its own; made in a node of an ended one where there is one.
    auto* source = Owner()->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(r.isLoop);
    if (spareRecords_.empty()) {
        listPlaySound.emplace_back();
    } else {
        listPlaySound.splice(listPlaySound.end(), spareRecords_, spareRecords_.begin());
    }
    PlaySoundClass& stored = listPlaySound.back();
    std::string path = std::move(stored.audioPath);  // an ended record's room for the path
    stored = PlaySoundClass{};
    path.assign(r.path);
    stored.audioPath = std::move(path);
    stored.audioSource = source;
    stored.isAddToStack = r.isAddToStack;
    stored.selfAudioType = r.kind;
    stored.delay = r.delay;
    stored.volume = volume;
    stored.isLoop = r.isLoop;
    stored.selfVoiceType = r.voiceType;
    stored.selfSoundType = r.soundType;
    stored.selfMusicType = r.musicType;
    stored.timeAdded = Time::FixedTime();
    // 5. A queued sound waits for the ones before it.
    const float wait = GetTimeToPlay(stored);
    if (wait != 0.0f) return wait + clip->Length() + r.delay;
    // 6. Otherwise it starts after its delay; the length returned leaves the delay out.
    StartDelayedPlay(stored);
    return clip->Length();
}

// --- Queue ---

float AudioController::RemainingTime(const PlaySoundClass& record) const {
    const float now = Time::FixedTime();
    const float begin = record.HasBegun() ? record.timePlayBegin : now;
    return begin + record.ClipLength() + record.delay - now;
}

float AudioController::GetTimeToPlay(const PlaySoundClass& record) const {
    if (!record.isAddToStack) return 0.0f;
    float wait = 0.0f;
    for (const PlaySoundClass& r : listPlaySound) {
        if (&r == &record) continue;
        if (r.selfAudioType == record.selfAudioType && !r.isAddToStack && !r.startFadeOut) {
            wait = std::max(wait, RemainingTime(r));
        }
    }
    for (const PlaySoundClass& r : listPlaySound) {
        if (&r == &record) break;
        if (r.isAddToStack && !r.startFadeOut) wait += RemainingTime(r);
    }
    return wait;
}

void AudioController::PlayNext(AUDIO_TYPE kind) {
    // The first queued record of the kind that has not been started; a queued sound that is
    // already playing must not start again when another sound of its kind ends.
    for (PlaySoundClass& r : listPlaySound) {
        if (r.isAddToStack && r.selfAudioType == kind && !r.isPlayStarted) {
            if (GetTimeToPlay(r) == 0.0f) StartDelayedPlay(r);
            return;
        }
    }
}

// --- Playing ---

void AudioController::StartDelayedPlay(PlaySoundClass& record) {
    record.isPlayStarted = true;
    StartRoutine(PlaySoundWithDelay(record.audioSource, record.delay));
}

Routine AudioController::PlaySoundWithDelay(Ref<AudioSource> source, float delay) {
    // Real time, at least one frame: delays run on while a pop-up holds game time.
    const double start = Time::RealTimePrecise();
    do {
        co_await NextFrame{};
    } while (Time::RealTimePrecise() - start + 1e-6 < delay);
    PlaySoundClass* record = FindRecord(source.Get());
    if (!record || !source) co_return;
    if (record->selfAudioType == AUDIO_TYPE::voice) {
        // A new phrase cuts off the one being heard.
        FadeAudioByType(AUDIO_TYPE::voice, VOICE_TYPE::ALL, SOUND_TYPE::ALL, MUSIC_TYPE::ALL, FADE_TYPE::fadeOut, -1.0f,
                        0.0f, FADE_STATUS::CURRENT);
        record = FindRecord(source.Get());
        if (!record) co_return;
    }
    PlaySoundWithCallback(*record);
}

void AudioController::PlaySoundWithCallback(PlaySoundClass& record) {
    AudioSource* source = record.audioSource.Get();
    if (!source) return;
    if (record.isLoop) {
        source->Play();  // never completes by itself
        return;
    }
    source->PlayOnce();
    record.timePlayBegin = Time::FixedTime();
    StartRoutine(CompleteAfter(record.audioSource, record.ClipLength()));
}

Routine AudioController::CompleteAfter(Ref<AudioSource> source, float seconds) {
    co_await WaitRealSeconds{seconds};
    OnPlayComplete(source.Get());
}

PlaySoundClass* AudioController::FindRecord(const AudioSource* source) {
    if (!source) return nullptr;
    for (PlaySoundClass& r : listPlaySound) {
        if (r.audioSource.Get() == source) return &r;
    }
    return nullptr;
}

void AudioController::DestroyRecordSource(PlaySoundClass& record) {
    if (AudioSource* source = record.audioSource.Get()) {
        source->Stop();
        GameObject::Destroy(source);
    }
    record.audioSource.Reset();
}

std::list<PlaySoundClass>::iterator AudioController::Retire(std::list<PlaySoundClass>::iterator record) {
    const auto next = std::next(record);
    // Kept for the next play, up to a bound: the node and its path's room are reused then.
    if (spareRecords_.size() < kSpareRecords) {
        spareRecords_.splice(spareRecords_.end(), listPlaySound, record);
    } else {
        listPlaySound.erase(record);
    }
    return next;
}

void AudioController::OnPlayComplete(AudioSource* source) {
    for (auto it = listPlaySound.begin(); it != listPlaySound.end();) it = it->audioSource ? std::next(it) : Retire(it);
    AUDIO_TYPE kind = AUDIO_TYPE::none;
    for (auto it = listPlaySound.begin(); it != listPlaySound.end(); ++it) {
        if (source && it->audioSource.Get() == source) {
            kind = it->selfAudioType;
            DestroyRecordSource(*it);
            Retire(it);
            break;
        }
    }
    PlayNext(kind);
}

// --- Fades and volumes ---

bool AudioController::Matches(const PlaySoundClass& r, AUDIO_TYPE kind, VOICE_TYPE v, SOUND_TYPE s, MUSIC_TYPE m) const {
    if (r.selfAudioType != kind) return false;
    switch (kind) {
        case AUDIO_TYPE::voice: return v == VOICE_TYPE::ALL || r.selfVoiceType == v;
        case AUDIO_TYPE::sound: return s == SOUND_TYPE::ALL || r.selfSoundType == s;
        case AUDIO_TYPE::music: return m == MUSIC_TYPE::ALL || r.selfMusicType == m;
        case AUDIO_TYPE::none: return false;
    }
    return false;
}

void AudioController::StopNamedTweens(const std::string& name) {
    auto [first, last] = volumeTweens_.equal_range(name);
    for (auto it = first; it != last; ++it) Tween::Stop(it->second);
    volumeTweens_.erase(first, last);
}

void AudioController::StartVolumeTween(PlaySoundClass& record, float to, float time, float delay, bool realTime,
                                       bool completeAfter) {
    AudioSource* source = record.audioSource.Get();
    if (!source) return;
    Ref<AudioSource> ref(source);
    Tween& tween = Tween::Value(Owner(), source->Volume(), to, time)
                       .SetEase(Ease::Linear)
                       .SetDelay(delay)
                       .SetIgnoreTimeScale(realTime)
                       .OnUpdate([ref](float v) {
                           if (AudioSource* s = ref.Get()) s->SetVolume(v);
                       });
    if (completeAfter) tween.OnComplete(this, [this, ref] { OnPlayComplete(ref.Get()); });
    // Forget tweens that have ended, then remember this one under the record's path.
    std::erase_if(volumeTweens_, [](const auto& entry) { return !Tween::IsRunning(entry.second); });
    volumeTweens_.emplace(record.audioPath, tween.GetId());
}

void AudioController::FadeAudioByType(AUDIO_TYPE kind, VOICE_TYPE voiceType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                      FADE_TYPE fadeType, float time, float delay, FADE_STATUS status) {
    if (time == -1.0f) time = DefaultFadeTime();
    if (status == FADE_STATUS::ALL) {
        // Queued sounds that have not begun are dropped, from the last to the first.
        for (auto it = listPlaySound.end(); it != listPlaySound.begin();) {
            --it;
            if (Matches(*it, kind, voiceType, soundType, musicType) && it->isAddToStack && it->audioSource &&
                !it->HasBegun()) {
                DestroyRecordSource(*it);
                it = Retire(it);
            }
        }
    }
    for (PlaySoundClass& r : listPlaySound) {
        if (!Matches(r, kind, voiceType, soundType, musicType) || !r.audioSource) continue;
        if (status == FADE_STATUS::CURRENT && !r.HasBegun()) continue;
        r.startFadeOut = true;
        StopNamedTweens(r.audioPath);
        if (fadeType == FADE_TYPE::fadeOut) {
            StartVolumeTween(r, 0.0f, time, delay, delay == 0.0f, true);
        } else {
            StartVolumeTween(r, r.volume, time, delay, delay == 0.0f, false);
        }
    }
}

// The short forms select one kind; their delay is not used.
void AudioController::FadeAudioByType(MUSIC_TYPE type, FADE_TYPE fadeType, float time, float) {
    FadeAudioByType(AUDIO_TYPE::music, VOICE_TYPE::ALL, SOUND_TYPE::ALL, type, fadeType, time, 0.0f, FADE_STATUS::ALL);
}

void AudioController::FadeAudioByType(SOUND_TYPE type, FADE_TYPE fadeType, float time, float) {
    FadeAudioByType(AUDIO_TYPE::sound, VOICE_TYPE::ALL, type, MUSIC_TYPE::ALL, fadeType, time, 0.0f, FADE_STATUS::ALL);
}

void AudioController::FadeAudioByType(VOICE_TYPE type, FADE_TYPE fadeType, float time, float) {
    FadeAudioByType(AUDIO_TYPE::voice, type, SOUND_TYPE::ALL, MUSIC_TYPE::ALL, fadeType, time, 0.0f, FADE_STATUS::ALL);
}

void AudioController::FadeLoopAudio(AUDIO_TYPE kind, FADE_TYPE fadeType, float time) {
    for (PlaySoundClass& r : listPlaySound) {
        if (r.selfAudioType != kind || !r.isLoop) continue;
        StopNamedTweens(r.audioPath);
        StartVolumeTween(r, fadeType == FADE_TYPE::fadeOut ? 0.0f : r.volume, time, 0.0f, true, false);
    }
}

void AudioController::FadeOutAll() {
    CancelInvoke("FadeOutAll");
    for (auto it = listPlaySound.begin(); it != listPlaySound.end();) {
        if (it->isAddToStack && it->audioSource && !it->HasBegun()) {
            DestroyRecordSource(*it);
            it = Retire(it);
        } else {
            ++it;
        }
    }
    for (PlaySoundClass& r : listPlaySound) {
        if (r.audioSource) StartVolumeTween(r, 0.0f, DefaultFadeTime(), 0.0f, true, true);
    }
}

void AudioController::FadeOutAll(float delay) {
    Invoke("FadeOutAll", delay, [this] { FadeOutAll(); });
}

void AudioController::StopAll() {
    Tween::Stop(Owner());
    volumeTweens_.clear();
    // Waiting plays and completions belong to the records that go now.
    StopAllRoutines();
    while (!listPlaySound.empty()) {
        DestroyRecordSource(listPlaySound.back());
        listPlaySound.pop_back();
    }
}

void AudioController::SetVolume(AUDIO_TYPE kind, VOICE_TYPE voiceType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                float volume) {
    // The sources only: a record keeps its own volume for later fade-ins.
    for (PlaySoundClass& r : listPlaySound) {
        if (!Matches(r, kind, voiceType, soundType, musicType)) continue;
        if (AudioSource* s = r.audioSource.Get()) s->SetVolume(volume);
    }
}

void AudioController::SetVolume(VOICE_TYPE type, float volume) {
    SetVolume(AUDIO_TYPE::voice, type, SOUND_TYPE::ALL, MUSIC_TYPE::ALL, volume);
}

void AudioController::SetVolume(SOUND_TYPE type, float volume) {
    SetVolume(AUDIO_TYPE::sound, VOICE_TYPE::ALL, type, MUSIC_TYPE::ALL, volume);
}

void AudioController::SetVolume(MUSIC_TYPE type, float volume) {
    SetVolume(AUDIO_TYPE::music, VOICE_TYPE::ALL, SOUND_TYPE::ALL, type, volume);
}

// --- Questions ---

bool AudioController::IsSoundPlayNow(SOUND_TYPE type) const {
    return std::any_of(listPlaySound.begin(), listPlaySound.end(), [&](const PlaySoundClass& r) {
        return r.selfAudioType == AUDIO_TYPE::sound && (type == SOUND_TYPE::ALL || r.selfSoundType == type);
    });
}

bool AudioController::IsMusicPlayNow(MUSIC_TYPE type) const {
    return std::any_of(listPlaySound.begin(), listPlaySound.end(), [&](const PlaySoundClass& r) {
        return r.selfAudioType == AUDIO_TYPE::music && (type == MUSIC_TYPE::ALL || r.selfMusicType == type);
    });
}

bool AudioController::IsVoicePlayNow(VOICE_TYPE type) const {
    return std::any_of(listPlaySound.begin(), listPlaySound.end(), [&](const PlaySoundClass& r) {
        return r.selfAudioType == AUDIO_TYPE::voice && r.HasBegun() && (type == VOICE_TYPE::ALL || r.selfVoiceType == type);
    });
}

bool AudioController::IsVoicePlayNow(const std::string& path) const {
    return std::any_of(listPlaySound.begin(), listPlaySound.end(), [&](const PlaySoundClass& r) {
        return r.selfAudioType == AUDIO_TYPE::voice && r.HasBegun() && r.audioPath == path;
    });
}

float AudioController::GetSoundPlayEnd(SOUND_TYPE type) const {
    const PlaySoundClass* last = nullptr;
    for (const PlaySoundClass& r : listPlaySound) {
        if (r.selfAudioType == AUDIO_TYPE::sound && (type == SOUND_TYPE::ALL || r.selfSoundType == type)) last = &r;
    }
    if (!last) return 0.0f;
    const float begin = last->HasBegun() ? last->timePlayBegin : last->timeAdded + last->delay;
    return std::max(0.0f, begin + last->ClipLength() - Time::FixedTime());
}

float AudioController::GetVoiceLength(VOICE_TYPE type) const { return GetVoiceLength(VoiceDefines::GetVoiceStrByType(type)); }

float AudioController::GetVoiceLength(const std::string& name) const {
    if (!ConfigMain::IsPlayVoice()) return 0.0f;
    auto clip = AudioClip::Load("Sounds/Voice/" + ConfigMain::CurrentLanguage() + "/" + name);
    return clip ? clip->Length() : 0.0f;
}

// --- Permissions ---

void AudioController::SetVoiceAllow(bool flag, float delay) {
    const std::string name = flag ? "VoiceAllow" : "VoiceDeny";
    if (delay == 0.0f) {
        CancelInvoke(name);
        isCanPlayVoice() = flag;
    } else {
        Invoke(name, delay, [flag] { isCanPlayVoice() = flag; });
    }
}

void AudioController::SetSxfAllow(bool flag, float delay) {
    const std::string name = flag ? "SfxAllow" : "SfxDeny";
    if (delay == 0.0f) {
        CancelInvoke(name);
        isCanPlaySfx() = flag;
    } else {
        Invoke(name, delay, [flag] { isCanPlaySfx() = flag; });
    }
}
