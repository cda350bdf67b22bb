/*
 * Drives the audio controller one simulated frame at a time and compares its list of play records
 * with the clips' known lengths. A request returns a length in seconds, or zero when refused, and
 * adds a record that leaves the list once its sound has ended, faded out or been stopped. The base
 * fixture runs without opening a sound device. Two derived fixtures open a silent one, so that the
 * tests can count decodes, held chunks and playing channels. Their preload tests follow an effect
 * from a job on a worker thread, through the handover when a scene is built, to its release at a
 * later switch.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/CameraFadeController.h"
#include "audio/AudioController.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/AudioFixture.h"

using namespace engine;
using AC = AudioController;

// The clip lengths set here are what the tests' step times are worked out from: 0.25 s for the
// bucket, 0.5 s for a bell, 1 s for tooth_clean and for each phrase. A changed length needs the
// steps checked again.
class AudioControllerTest : public enginetest::AudioFixture {
protected:
    AudioControllerTest() {
        // These flags are reached without a controller object, and the permissions test ends with
        // voice refused, so each test sets both again before it asks for a sound.
        AC::isCanPlaySfx() = AC::isCanPlayVoice() = true;
        for (int i = 1; i <= 5; ++i) AddClip("Sounds/Effects/bell_" + std::to_string(i), 0.5f);
        AddClip("Sounds/Effects/tooth_clean", 1.0f);
        AddClip("Sounds/Effects/bucket", 0.25f);
        AddClip("Sounds/Music/1", 10.0f);
        AddClip("Sounds/Voice/en/phrase_a-en", 1.0f);
        AddClip("Sounds/Voice/en/phrase_b-en", 1.0f);
        ConfigMain::SetCurrentLanguage("en");
        controller = AC::Instance();
        StepFrames(1);
    }

    // Finds the index-th record of one kind, in list order. The index is counted down only on
    // records of that kind, because && stops at a type mismatch. A record leaves the list when its
    // sound ends, so a kept pointer is good only while the sound lasts, and later records then
    // move down an index.
    const PlaySoundClass* Record(PlaySoundClass::AUDIO_TYPE kind, int index = 0) {
        for (const PlaySoundClass& r : controller->ListPlaySound()) {
            if (r.selfAudioType == kind && index-- == 0) return &r;
        }
        // Reached when fewer than index + 1 records of the kind are listed. Tests that can meet
        // this assert on the result or on Count() before they use it.
        return nullptr;
    }
    std::size_t Count() const { return controller->ListPlaySound().size(); }

    AC* controller = nullptr;
};

// Takes the ways a request can fail in turn: the player's setting, the controller's own
// permission, and a clip that is not there. Each switch is turned back on before the next case, so
// that only one cause is at work at a time.
TEST_F(AudioControllerTest, RefusedRequestsAndMissingClipsLeaveNothingBehind) {
    ConfigMain::SetIsPlaySfx(false);
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::BELL), 0.0f);
    EXPECT_EQ(Count(), 0u);
    ConfigMain::SetIsPlaySfx(true);
    AC::isCanPlaySfx() = false;
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::BELL), 0.0f);
    AC::isCanPlaySfx() = true;
    ConfigMain::SetIsPlayMusic(false);
    EXPECT_EQ(controller->PlayMusic(MUSIC_TYPE::MAIN_MENU), 0.0f);
    ConfigMain::SetIsPlayMusic(true);

    // The fixture adds no gun clip, so this request is permitted but fails at loading. It differs
    // from a refusal only in the logged error.
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::GUN), 0.0f);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Sounds/Effects/gun"));
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(controller->Owner()->GetComponent<AudioSource>(), nullptr);
}

TEST_F(AudioControllerTest, ADelayedEffectReturnsItsLengthAndStartsAfterTheDelayInRealTime) {
    // The delay is not part of the result: 1 s comes back, although the sound ends 1.5 s after the
    // request. A queued request does add its delay.
    EXPECT_FLOAT_EQ(controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN, {.delay = 0.5f}), 1.0f);
    EXPECT_TRUE(controller->IsSoundPlayNow(SOUND_TYPE::TOOTH_CLEAN)) << "counts from the request on";
    Time::SetTimeScale(0.0f);  // a pop-up holds game time; sound delays run on
    StepSeconds(0.45f);
    // 0.45 s is just short of the 0.5 s delay. The next step brings the total to 0.55 s, and the
    // one after to 1.55 s, past the end at 1.5 s.
    EXPECT_FALSE(Record(PlaySoundClass::AUDIO_TYPE::sound)->HasBegun());
    StepSeconds(0.1f);
    ASSERT_NE(Record(PlaySoundClass::AUDIO_TYPE::sound), nullptr);
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::sound)->audioSource->IsPlaying());
    StepSeconds(1.0f);
    EXPECT_EQ(Count(), 0u) << "the record goes when the clip has played";
    EXPECT_FALSE(controller->IsSoundPlayNow(SOUND_TYPE::TOOTH_CLEAN));
}

// The expected timeline is: the first effect plays from 0 to 1 s, the second waits until about
// 1.25 s and ends at about 1.5 s. The checks fall at 0.5, 1.05, 1.35 and 1.65 s, clear of those
// edges by more than a frame.
TEST_F(AudioControllerTest, StackedEffectsPlayOneAfterAnother) {
    const float first = controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN, {.queued = true});
    const float second = controller->PlaySoundEffect(SOUND_TYPE::BUCKET, {.delay = 0.25f, .queued = true});
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 1.0f + 0.25f + 0.25f) << "the first's remaining time, its own length and delay";
    StepSeconds(0.5f);
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::sound, 0)->HasBegun());
    EXPECT_FALSE(Record(PlaySoundClass::AUDIO_TYPE::sound, 1)->HasBegun());
    StepSeconds(0.55f);  // the first ends; the second waits its own 0.25 s
    ASSERT_EQ(Count(), 1u);
    // The first record has gone, so index 0 now means the bucket, which is still waiting.
    EXPECT_FALSE(Record(PlaySoundClass::AUDIO_TYPE::sound)->HasBegun());
    StepSeconds(0.3f);
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::sound)->HasBegun());
    StepSeconds(0.3f);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(AudioControllerTest, AQueuedSoundAlreadyPlayingIsNotStartedAgainWhenAnotherEnds) {
    controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN, {.queued = true});  // queued but first: plays at once
    StepFrames(2);
    controller->PlaySoundEffect(SOUND_TYPE::BUCKET);  // a plain effect ending while the queued one plays
    // The bucket lasts 0.25 s, so it has ended by now while tooth_clean has more than half a
    // second left. That ending is the moment at which a queued sound could wrongly be started.
    StepSeconds(0.4f);
    const PlaySoundClass* queued = Record(PlaySoundClass::AUDIO_TYPE::sound);
    ASSERT_NE(queued, nullptr);
    // The start time is the constructor's one frame plus the first frame after the request, at 60
    // frames a second. The tolerance is far below a frame, so a restart would show.
    EXPECT_NEAR(queued->timePlayBegin, 2.0f / 60.0f, 1e-4f) << "it kept its first start";
    // One source is left, the queued sound's own: the bucket's went with its record, and no second
    // one was made.
    EXPECT_EQ(controller->Owner()->GetComponents<AudioSource>().size(), 1u);
}

TEST_F(AudioControllerTest, ANewVoicePhraseFadesOutTheOneBeingHeard) {
    controller->PlayVoice(std::string("phrase_a"));
    StepSeconds(0.2f);
    ASSERT_TRUE(controller->IsVoicePlayNow(controller->GetVoicePath("phrase_a")));
    controller->PlayVoice(std::string("phrase_b"));
    StepSeconds(0.1f);
    // Both phrases are listed during the fade, the old one first, so index 0 is phrase_a.
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::voice, 0)->startFadeOut);
    StepSeconds(0.8f);  // the default fade time
    ASSERT_EQ(Count(), 1u);
    // The bare phrase name was turned into a path with the current language as both folder and
    // suffix, which is why the fixture sets the language to "en".
    EXPECT_EQ(Record(PlaySoundClass::AUDIO_TYPE::voice)->audioPath, "Sounds/Voice/en/phrase_b-en");
}

TEST_F(AudioControllerTest, MusicFadesInToItsCatalogueVolumeAndOutToNothing) {
    // Gives the fade-out further down its length, as that call passes -1 instead of a time.
    GameObject::Create("fade")->AddComponent<CameraFadeController>()->_cameraFadeTime = 0.8f;
    EXPECT_FLOAT_EQ(controller->PlayMusic(MUSIC_TYPE::MAIN_MENU), 10.0f);
    // Silences the source but not the record, whose 0.3 remains as the level that the fade-in
    // climbs to.
    controller->SetVolume(MUSIC_TYPE::ALL, 0.0f);
    const PlaySoundClass* music = Record(PlaySoundClass::AUDIO_TYPE::music);
    EXPECT_FLOAT_EQ(music->volume, 0.3f) << "SetVolume leaves the record's volume";
    EXPECT_EQ(music->audioSource->Volume(), 0.0f);
    controller->FadeAudioByType(MUSIC_TYPE::ALL, AC::FADE_TYPE::fadeIn, 1.0f);
    StepSeconds(0.5f);
    // Half of a 1 s fade towards 0.3 gives 0.15. A frame moves the volume by about 0.005, so the
    // tolerance allows a few frames of drift.
    EXPECT_NEAR(music->audioSource->Volume(), 0.15f, 0.02f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(music->audioSource->Volume(), 0.3f);
    EXPECT_TRUE(controller->IsMusicPlayNow());

    // A negative time means the camera fade's 0.8 s is used: the record is still there after 0.7 s
    // and gone after 0.85 s.
    controller->FadeAudioByType(MUSIC_TYPE::ALL, AC::FADE_TYPE::fadeOut, -1.0f);
    StepSeconds(0.7f);
    EXPECT_EQ(Count(), 1u);
    StepSeconds(0.15f);
    EXPECT_EQ(Count(), 0u) << "faded out over the cover's fade time, then gone";
    StepFrames(1);
    EXPECT_TRUE(controller->Owner()->GetComponents<AudioSource>().empty());
}

TEST_F(AudioControllerTest, FadeOutAllAndStopAllEmptyTheList) {
    controller->PlayMusic(MUSIC_TYPE::MUSIC_1);
    controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN);
    controller->PlaySoundEffect(SOUND_TYPE::BELL, {.queued = true});  // queued behind, not begun: dropped
    controller->FadeOutAll();
    // The music and tooth_clean stay listed while they fade. The bell had nothing to fade, so it
    // is removed at once.
    EXPECT_EQ(Count(), 2u);
    // 0.9 s is past the 0.8 s default fade but short of tooth_clean's 1 s, so it is the fade that
    // removes the effect and not the end of its clip.
    StepSeconds(0.9f);
    EXPECT_EQ(Count(), 0u);

    controller->PlayMusic(MUSIC_TYPE::MUSIC_1);
    controller->PlaySoundEffect(SOUND_TYPE::BELL, {.delay = 0.5f});
    controller->StopAll();
    EXPECT_EQ(Count(), 0u);
    StepSeconds(1.0f);
    EXPECT_EQ(Count(), 0u) << "nothing comes back from a delayed play";
}

TEST_F(AudioControllerTest, PermissionsChangeAtOnceOrAfterTheirDelay) {
    // The ban takes hold only after its second has passed, so the bucket asked for straight away
    // is still accepted.
    controller->SetSxfAllow(false, 1.0f);
    EXPECT_GT(controller->PlaySoundEffect(SOUND_TYPE::BUCKET), 0.0f);
    StepSeconds(1.1f);
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::BUCKET), 0.0f);
    controller->SetSxfAllow(true, 0.0f);
    EXPECT_GT(controller->PlaySoundEffect(SOUND_TYPE::BUCKET), 0.0f);
    controller->SetVoiceAllow(false, 0.0f);
    EXPECT_EQ(controller->PlayVoice(std::string("phrase_a")), 0.0f);
    // Asking for a length is not a play, so it is answered while voice is refused. The name here
    // carries its language suffix, unlike the one given to PlayVoice.
    EXPECT_EQ(controller->GetVoiceLength(std::string("phrase_a-en")), 1.0f);
}

TEST_F(AudioControllerTest, GetSoundPlayEndCountsDownTheLastEffectOfAType) {
    EXPECT_EQ(controller->GetSoundPlayEnd(SOUND_TYPE::TOOTH_CLEAN), 0.0f);
    controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN, {.delay = 0.5f});
    // A delay not yet run counts as time left: 0.5 s of waiting and 1 s of clip make 1.5 s. One
    // second later 0.5 s remains, give or take a frame or two.
    EXPECT_NEAR(controller->GetSoundPlayEnd(SOUND_TYPE::TOOTH_CLEAN), 1.5f, 1e-3f);
    StepSeconds(1.0f);
    EXPECT_NEAR(controller->GetSoundPlayEnd(SOUND_TYPE::TOOTH_CLEAN), 0.5f, 0.03f);
}

// With a sound device (SDL's silent dummy driver), so the mixer really decodes.
class AudioPreloadTest : public AudioControllerTest {
protected:
    AudioPreloadTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL_Init(0) starts the library without any subsystem. The driver name has to be in the
        // environment before the device opens. If either step fails, open_ stays false and the
        // tests skip themselves.
        sdl_ = SDL_Init(0) == 0;
        open_ = sdl_ && AudioDevice::Open();
    }
    // Undoes only what the constructor managed to start, in reverse order: the device is closed
    // before SDL quits. A test that closes the device itself must clear open_.
    ~AudioPreloadTest() override {
        StepFrames(1);
        if (open_) AudioDevice::Close();
        if (sdl_) SDL_Quit();
    }
    // Loading a clip by name does not decode it, so this check can be made without changing what
    // it measures. A clip that cannot be loaded counts as not decoded.
    static bool Decoded(const std::string& name) {
        const auto clip = AudioClip::Load("Sounds/Effects/" + name);
        return clip && clip->IsDecoded();
    }
    // Looks at the controller's list of effects, not at the decoded samples. The two can differ:
    // without a device a clip is kept but not decoded.
    static bool Kept(const std::string& name) {
        const std::vector<std::string> kept = AC::PreloadedSoundEffects();
        return std::find(kept.begin(), kept.end(), "Sounds/Effects/" + name) != kept.end();
    }

    bool sdl_ = false;
    bool open_ = false;
};

TEST_F(AudioPreloadTest, ASceneEffectsPlayWithoutADecodeAndGoWhenTheNextSceneDoesNotUseThem) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SOUND_TYPE first[] = {SOUND_TYPE::BUCKET};
    AC::PreloadSoundEffects(first);
    EXPECT_TRUE(Decoded("bucket"));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Decoded("bell_" + std::to_string(i))) << "every variant of the common bell";
    EXPECT_FALSE(Decoded("tooth_clean")) << "not named by the scene";

    // Counted after the preload, so any rise from here on comes from a play.
    std::uint64_t decodes = AudioClip::Decodes();
    controller->PlaySoundEffect(SOUND_TYPE::BUCKET);
    controller->PlaySoundEffect(SOUND_TYPE::BELL);
    StepFrames(2);
    ASSERT_NE(Record(PlaySoundClass::AUDIO_TYPE::sound), nullptr);
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::sound)->audioSource->IsPlaying());
    EXPECT_EQ(AudioClip::Decodes(), decodes) << "a preloaded effect plays from its ready copy";

    // An effect the scene did not name still plays, decoding on its play, and is kept track of.
    controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN);
    StepFrames(2);
    EXPECT_EQ(AudioClip::Decodes(), decodes + 1);
    EXPECT_TRUE(Kept("tooth_clean"));
    StepSeconds(0.5f);  // the bucket (0.25 s) has ended, the tooth_clean (1 s) plays on

    // The next scene plays neither: the ended bucket goes, the playing tooth_clean stays until it ends.
    AC::PreloadSoundEffects({});
    EXPECT_FALSE(Decoded("bucket"));
    EXPECT_FALSE(Kept("bucket"));
    EXPECT_TRUE(Decoded("tooth_clean")) << "freeing it would cut the sound off";
    EXPECT_TRUE(Decoded("bell_3")) << "the common effects stay";
    // tooth_clean has now had 1.5 s for its 1 s clip, so the next call may free what the last one
    // had to spare.
    StepSeconds(1.0f);
    AC::PreloadSoundEffects({});
    EXPECT_FALSE(Decoded("tooth_clean"));
    EXPECT_EQ(AudioClip::ChunksHeld(), 5u) << "only the bell's variants are held";

    // Coming back decodes again, once.
    decodes = AudioClip::Decodes();
    AC::PreloadSoundEffects(first);
    AC::PreloadSoundEffects(first);
    // Only the bucket is decoded again: the bells were never freed, and the repeated call finds
    // everything ready.
    EXPECT_EQ(AudioClip::Decodes(), decodes + 1);
}

// The prefetch's clips at the mixer's rate, so the worker decodes them (8 kHz clips are left to
// the mixer); each test starts with nothing decoded.
class AudioPrefetchTest : public AudioPreloadTest {
protected:
    // Adds the same names again, now at 44100 Hz, over the clips of the base fixture. The release
    // comes last, so that whatever the empty preload left decoded is dropped too.
    AudioPrefetchTest() {
        for (int i = 1; i <= 5; ++i) AddClip("Sounds/Effects/bell_" + std::to_string(i), 0.5f, 44100);
        AddClip("Sounds/Effects/tooth_clean", 1.0f, 44100);
        AddClip("Sounds/Effects/bucket", 0.25f, 44100);
        AddClip("Sounds/Music/1", 2.0f, 44100);
        AC::PreloadSoundEffects({});
        AudioClip::ReleaseAllChunks();
    }
    // The prefetch job run on a thread of its own, as the engine's worker runs it.
    static void RunOnAWorker(std::function<void()> job) {
        // Calling an empty function would throw on the new thread and end the whole program. A
        // failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(job);
        // Joining at once means the job's results are complete before the test goes on, so the
        // outcome does not depend on timing.
        std::thread(std::move(job)).join();
    }
    // With -1, SDL_mixer returns the number of channels in use instead of the state of one.
    static int MixerChannelsPlaying() { return Mix_Playing(-1); }
};

TEST_F(AudioPrefetchTest, APrefetchedSceneIsBuiltWithoutAMainThreadDecodeAndItsFirstPlaySounds) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SOUND_TYPE effects[] = {SOUND_TYPE::BUCKET};
    RunOnAWorker(AC::PrefetchSoundEffects("Game", effects));
    EXPECT_FALSE(Decoded("bucket")) << "nothing reaches the mixer before the scene is built";

    // Both counters are read after the worker has finished, so the differences below belong to the
    // build alone.
    const std::uint64_t decodes = AudioClip::Decodes();
    const std::uint64_t handovers = AudioClip::Handovers();
    // The scene name ties the build to its prefetch. It must be the same string in both calls, or
    // the build decodes for itself.
    AC::PreloadSoundEffects(effects, "Game");
    EXPECT_EQ(AudioClip::Decodes(), decodes) << "the build decoded nothing";
    EXPECT_EQ(AudioClip::Handovers(), handovers + 6) << "the bucket and the bell's five variants";
    EXPECT_TRUE(Decoded("bucket"));
    EXPECT_TRUE(Kept("bucket"));

    controller->PlaySoundEffect(SOUND_TYPE::BUCKET);
    StepFrames(2);
    ASSERT_NE(Record(PlaySoundClass::AUDIO_TYPE::sound), nullptr);
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::sound)->audioSource->IsPlaying());
    EXPECT_EQ(MixerChannelsPlaying(), 1) << "the mixer plays the handed-over copy";
    EXPECT_EQ(AudioClip::Decodes(), decodes);

    // The next switch frees it as before, and a build without a prefetch decodes as before.
    StepSeconds(0.5f);
    AC::PreloadSoundEffects({}, "Loading");
    EXPECT_FALSE(Decoded("bucket"));
    AC::PreloadSoundEffects(effects, "Game");
    EXPECT_TRUE(Decoded("bucket"));
    // One decode and not six: the common bells stayed through the "Loading" switch, so only the
    // bucket was missing.
    EXPECT_EQ(AudioClip::Decodes(), decodes + 1) << "the prefetch was taken once";
}

TEST_F(AudioPrefetchTest, TheScenesMusicIsDecodedAheadAndFreedWhenTheNextSceneHasNoUseForIt) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const auto music = [] { return AudioClip::Load("Sounds/Music/1"); };
    ConfigMain::SetIsPlayMusic(false);
    // With music off the job still has work, as the bells are not decoded yet, so the helper gets
    // a job it can run.
    RunOnAWorker(AC::PrefetchSoundEffects("Menu", {}, MUSIC_TYPE::MAIN_MENU));
    AC::PreloadSoundEffects({}, "Menu", MUSIC_TYPE::MAIN_MENU);
    EXPECT_FALSE(music()->IsDecoded()) << "music switched off is not decoded ahead";
    ConfigMain::SetIsPlayMusic(true);
    AC::PreloadSoundEffects({}, "Menu", MUSIC_TYPE::MAIN_MENU);
    EXPECT_FALSE(music()->IsDecoded()) << "without a prefetch its first play decodes it, not the build";

    // The bells are ready by now, so the music is what this second job has to decode.
    RunOnAWorker(AC::PrefetchSoundEffects("Menu", {}, MUSIC_TYPE::MAIN_MENU));
    const std::uint64_t decodes = AudioClip::Decodes();
    AC::PreloadSoundEffects({}, "Menu", MUSIC_TYPE::MAIN_MENU);
    EXPECT_TRUE(music()->IsDecoded());
    controller->PlayMusic(MUSIC_TYPE::MAIN_MENU);
    StepFrames(2);
    EXPECT_EQ(MixerChannelsPlaying(), 1);
    EXPECT_EQ(AudioClip::Decodes(), decodes) << "neither the build nor the play decoded it";

    AC::PreloadSoundEffects({}, "Loading");
    EXPECT_TRUE(music()->IsDecoded()) << "kept while it plays";
    // Stopping alone is not what the test relies on: the music is freed by the preload that
    // follows, once no record plays it.
    controller->StopAll();
    AC::PreloadSoundEffects({}, "Loading");
    EXPECT_FALSE(music()->IsDecoded()) << "freed once nothing plays it";
}

TEST_F(AudioPrefetchTest, ADecodeHandedOverWhileTheSameSoundPlaysLeavesThePlayingCopyAlone) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SOUND_TYPE effects[] = {SOUND_TYPE::TOOTH_CLEAN};
    RunOnAWorker(AC::PrefetchSoundEffects("Game", effects));
    // A play during the load decodes it in the mixer, and it is still sounding at the switch.
    controller->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN);
    StepFrames(2);
    const auto clip = AudioClip::Load("Sounds/Effects/tooth_clean");
    // The address is remembered to prove identity later. SDL_mixer halts a channel whose chunk is
    // freed, so replacing this one would cut the sound off.
    Mix_Chunk* playing = clip->DecodedChunk();
    ASSERT_NE(playing, nullptr);
    ASSERT_EQ(MixerChannelsPlaying(), 1);

    AC::PreloadSoundEffects(effects, "Game");
    EXPECT_EQ(clip->DecodedChunk(), playing) << "never swapped under its channel";
    EXPECT_EQ(MixerChannelsPlaying(), 1);
    EXPECT_TRUE(Record(PlaySoundClass::AUDIO_TYPE::sound)->audioSource->IsPlaying());
    // Longer than the 1 s clip, so the next switch finds it silent and can free it.
    StepSeconds(1.2f);
    AC::PreloadSoundEffects({}, "Loading");
    EXPECT_FALSE(Decoded("tooth_clean"));
}

TEST_F(AudioPrefetchTest, APrefetchThatNeverRanOrIsForAnotherSceneLeavesTheBuildToDecode) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SOUND_TYPE effects[] = {SOUND_TYPE::BUCKET};
    // The job is held but not run, so the prefetch for "Game" exists without any decoded data when
    // the build asks for it.
    std::function<void()> neverRun = AC::PrefetchSoundEffects("Game", effects);
    ASSERT_TRUE(neverRun);
    RunOnAWorker(AC::PrefetchSoundEffects("Other", effects));
    const std::uint64_t decodes = AudioClip::Decodes();
    AC::PreloadSoundEffects(effects, "Game");
    EXPECT_TRUE(Decoded("bucket"));
    // Six is the bucket and five bells. The finished work for "Other" is not used, though it
    // covers the same effects.
    EXPECT_EQ(AudioClip::Decodes(), decodes + 6) << "decoded in the build, as without a prefetch";
    // The job may still run after its scene was built: it fills only its own buffers.
    neverRun();
    EXPECT_TRUE(Decoded("bucket"));
    // An empty function is the answer when every wanted effect is already decoded, so callers must
    // test the job before calling it.
    EXPECT_FALSE(AC::PrefetchSoundEffects("Game", effects)) << "nothing left to decode for the scene";
}

TEST_F(AudioPrefetchTest, TheEngineEndingWithPrefetchesInFlightLeavesNothingBehind) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    // Two jobs on the engine's worker threads, and a third queued behind them, as the engine ends:
    // it joins its threads and drops what has not started. Whatever ran or not, the clips, the
    // mixer and the next build are untouched (the sanitizer build checks the memory).
    const SOUND_TYPE effects[] = {SOUND_TYPE::BUCKET, SOUND_TYPE::TOOTH_CLEAN};
    std::vector<std::shared_ptr<WorkTicket>> tickets;
    for (const char* scene : {"A", "B", "C"}) {
        tickets.push_back(Eng().Worker().Submit(AC::PrefetchSoundEffects(scene, effects)));
    }
    const std::uint64_t decodes = AudioClip::Decodes();
    // Destroying the engine ends its worker. Which jobs ran by then varies from run to run, so the
    // checks hold for either case: a dropped job's ticket also counts as done.
    engine_.reset();
    for (const auto& ticket : tickets) EXPECT_TRUE(ticket->IsDone());
    EXPECT_EQ(AudioClip::Decodes(), decodes);

    // The later preload and the frame stepped in the destructor run under this new engine. The
    // controller member was fetched under the old one and is not used again here.
    engine_ = std::make_unique<Engine>();
    AC::PreloadSoundEffects(effects, "A");  // ran or dropped, the build has its effects
    EXPECT_TRUE(Decoded("bucket"));
    EXPECT_TRUE(Decoded("tooth_clean"));
    // Closed here and not in the destructor, so that the test can see that closing releases every
    // chunk. Clearing open_ keeps the destructor from closing it a second time.
    AudioDevice::Close();
    open_ = false;
    EXPECT_EQ(AudioClip::ChunksHeld(), 0u);
}

// Uses the base fixture, which opens no device. The bucket is loaded and listed as kept but gets
// no decoded samples, and the missing gun does not stop the rest.
TEST_F(AudioControllerTest, PreloadingWithoutADeviceLoadsTheClipsOnly) {
    const SOUND_TYPE types[] = {SOUND_TYPE::BUCKET, SOUND_TYPE::GUN};  // no gun clip in this folder
    const std::uint64_t decodes = AudioClip::Decodes();
    AC::PreloadSoundEffects(types);
    EXPECT_EQ(AudioClip::Decodes(), decodes);
    EXPECT_FALSE(AudioClip::Load("Sounds/Effects/bucket")->IsDecoded());
    const std::vector<std::string> kept = AC::PreloadedSoundEffects();
    EXPECT_NE(std::find(kept.begin(), kept.end(), "Sounds/Effects/bucket"), kept.end());
    EXPECT_EQ(std::find(kept.begin(), kept.end(), "Sounds/Effects/gun"), kept.end()) << "a missing clip is skipped";
}
