/*
 * Checks the way a sound takes from file bytes to the mixer without the mixer decoding it.
 * DecodedSound::Decode turns the bytes into samples in the mixer's format, AudioClip::TakeDecoded
 * accepts them as the clip's copy, and SoundPrefetch does the reading and decoding on a worker
 * thread for the main thread to collect with Take. What Decode refuses is left to the mixer. The
 * device has to be open before its format can be asked for, so the tests that play or compare
 * sounds share a fixture that opens it and skip when it cannot.
 */
#include "platform/audio/DecodedSound.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundPrefetch.h"
#include "platform/audio/WavEncoder.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BakedEffect(const std::string& name) {
    const char* dir = std::getenv("GRINWICK_ASSET_DIR");
    std::ifstream in(std::string(dir ? dir : GRINWICK_DEFAULT_ASSET_DIR) + "/Sounds/Effects/" + name + ".ogg",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sweep, so a sample out of place or a channel swapped shows.
std::vector<std::int16_t> Tone(std::size_t count) {
    std::vector<std::int16_t> s(count);
    // The phase grows with the square of i, 0.05 at sample 10 and 5 at sample 100, so the wave
    // keeps changing its pitch. The height of 20000 stays inside the 16-bit range.
    for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<std::int16_t>(20000.0 * std::sin(0.0005 * double(i * i)));
    return s;
}

// `interleaved` read as stereo frames: the mono header with its channel fields rewritten.
Bytes Stereo16(const std::vector<std::int16_t>& interleaved, std::uint32_t rate) {
    // The byte count stays the same, so the size fields remain right and just the channels, byte
    // rate and frame size are rewritten; at 44100 the byte rate becomes 44100 * 4 = 176400. The
    // number of samples must be even to give whole frames.
    Bytes b = WavEncoder::Mono16(interleaved, rate);
    auto put = [&b](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(22, 2, 2);
    put(28, rate * 4, 4);
    put(32, 4, 2);
    return b;
}

// SDL's silent dummy driver: a real mixer, nothing heard.
class DecodedSoundDeviceTest : public ::testing::Test {
protected:
    // The driver is named before the device opens, since SDL reads the variable when it starts
    // audio. A failure is kept in the two flags instead of being reported, so that a test can skip
    // and the destructor undoes no more than was done.
    DecodedSoundDeviceTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        sdl_ = SDL_Init(0) == 0;
        open_ = sdl_ && AudioDevice::Open();
    }
    ~DecodedSoundDeviceTest() override {
        if (open_) AudioDevice::Close();
        if (sdl_) SDL_Quit();
    }
    bool sdl_ = false;
    // A test that closes the device itself must set this to false, or the destructor closes it a
    // second time.
    bool open_ = false;
};

TEST_F(DecodedSoundDeviceTest, OurDecodeGivesTheSamplesTheMixersOwnDecodeGives) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SoundFormat format = AudioDevice::MixFormat().value();
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a baked mono Ogg Vorbis effect", BakedEffect("Emotion_neutral_1")},
        {"a longer baked effect", BakedEffect("bell_1")},
        {"a mono WAV", WavEncoder::Mono16(Tone(4410), static_cast<std::uint32_t>(format.rate))},
        {"a stereo WAV", Stereo16(Tone(4410 * 2), static_cast<std::uint32_t>(format.rate))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 100u);
        // SDL reads straight from c.bytes without copying them, and the final 1 has the mixer
        // close the stream when it is done.
        Mix_Chunk* mixer = Mix_LoadWAV_RW(SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size())), 1);
        ASSERT_NE(mixer, nullptr) << Mix_GetError();
        const std::optional<DecodedSound> ours = DecodedSound::Decode(c.bytes, format);
        ASSERT_TRUE(ours.has_value());
        EXPECT_EQ(ours->format, format);
        // Both sizes are in bytes. A difference must end the test here, since the second memcpy
        // below puts our samples into a buffer sized by the mixer's.
        ASSERT_EQ(ours->samples.size(), mixer->alen) << "as many frames as the mixer's";
        // The mixer converts through floating point and may round a sample one step off.
        std::vector<std::int16_t> a(mixer->alen / 2), b(mixer->alen / 2);
        std::memcpy(a.data(), mixer->abuf, mixer->alen);
        std::memcpy(b.data(), ours->samples.data(), ours->samples.size());
        int worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        EXPECT_LE(worst, 1);
        Mix_FreeChunk(mixer);
    }
}

// Runs without a device, because Decode takes the target format as an argument. A refusal shows as
// an empty result.
TEST(DecodedSoundTest, FilesItDoesNotDecodeAreLeftToTheMixer) {
    const SoundFormat cd{44100, 2};
    Bytes ogg = BakedEffect("Emotion_neutral_1");
    Bytes cutOgg(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 3));
    Bytes cutWav = WavEncoder::Mono16(Tone(1000), 44100);
    // Takes away 500 of the 2000 sound bytes while the header still promises 2000.
    cutWav.resize(cutWav.size() - 500);
    Bytes wav8 = WavEncoder::Mono16(Tone(1000), 44100);
    wav8[34] = 8;  // bits per sample
    struct Case {
        const char* name;
        Bytes bytes;
        SoundFormat format;
    };
    const Case cases[] = {
        {"another rate than the mixer's", WavEncoder::Mono16(Tone(800), 8000), cd},
        {"an Ogg at another rate than the mixer's", ogg, {48000, 2}},
        {"more channels than a mixer of two", ogg, {44100, 6}},
        {"8-bit samples", wav8, cd},
        {"an Ogg cut short", cutOgg, cd},
        {"a WAV cut short", cutWav, cd},
        {"neither WAV nor Ogg", Bytes(64, 0x55), cd},
        {"nothing", Bytes{}, cd},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodedSound::Decode(c.bytes, c.format).has_value()) << c.name;
}

TEST_F(DecodedSoundDeviceTest, AHandedOverDecodePlaysWithoutAMixerDecodeAndNeverReplacesACopyInUse) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SoundFormat format = AudioDevice::MixFormat().value();
    const Bytes wav = WavEncoder::Mono16(Tone(44100), static_cast<std::uint32_t>(format.rate));
    const auto clip = AudioClip::FromBytes(wav, "tone");
    ASSERT_NE(clip, nullptr);

    // 3 - channels swaps one and two, so the rate fits and the channel count alone is wrong. This
    // relies on a mixer of one or two channels.
    EXPECT_FALSE(clip->TakeDecoded(*DecodedSound::Decode(wav, {format.rate, 3 - format.channels})))
        << "a decode in another format than the mixer's is dropped";
    // The counters belong to the class and carry on from earlier tests, so what counts is the
    // difference from here.
    const std::uint64_t decodes = AudioClip::Decodes();
    const std::uint64_t handovers = AudioClip::Handovers();
    ASSERT_TRUE(clip->TakeDecoded(*DecodedSound::Decode(wav, format)));
    Mix_Chunk* chunk = clip->Chunk();
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(AudioClip::Decodes(), decodes) << "the mixer decoded nothing";
    EXPECT_EQ(AudioClip::Handovers(), handovers + 1);
    // Channel -1 takes the first free one. At a rate of 44100 the tone lasts a second, long enough
    // to be still playing in the checks that follow.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);

    // Another decode of the same sound while the first still plays: the playing copy stays.
    EXPECT_FALSE(clip->TakeDecoded(*DecodedSound::Decode(wav, format)));
    EXPECT_EQ(clip->Chunk(), chunk);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_EQ(Mix_GetChunk(channel), chunk);

    // Letting go halts the channel before the samples go; the next play decodes in the mixer.
    clip->ReleaseDecoded();
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(AudioClip::ChunksHeld(), 0u);
    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_EQ(AudioClip::Decodes(), decodes + 1);
    // Drops the copy the mixer has just decoded, so that the handover below meets a clip that
    // holds none.
    clip->ReleaseDecoded();

    ASSERT_TRUE(clip->TakeDecoded(*DecodedSound::Decode(wav, format)));
    // Endless looping (the last -1) makes sure the copy is still in use when the device closes.
    ASSERT_GE(Mix_PlayChannel(-1, clip->Chunk(), -1), 0);
    AudioDevice::Close();  // a handed-over copy playing as the device closes
    open_ = false;
    EXPECT_EQ(AudioClip::ChunksHeld(), 0u);
    EXPECT_FALSE(clip->TakeDecoded(*DecodedSound::Decode(wav, format))) << "no device, no copy";
}

// A folder of clips for the prefetch; the resource root is put back afterwards.
class SoundPrefetchTest : public DecodedSoundDeviceTest {
protected:
    SoundPrefetchTest() {
        root_ = std::filesystem::temp_directory_path() / ("grinwick-prefetch-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Sounds");
        previous_ = Resources::Root();
        AudioClip::ClearCache();
    }
    // Runs before the base destructor, so the cache is emptied while the device is still open. The
    // old root is set again before the temporary folder goes.
    ~SoundPrefetchTest() override {
        AudioClip::ClearCache();
        Resources::SetRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& name, const Bytes& b) {
        std::ofstream(root_ / "Sounds" / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    }
    std::filesystem::path root_;
    std::string previous_;
};

TEST_F(SoundPrefetchTest, AWorkerReadsAndDecodesAndTheMainThreadOnlyHandsOver) {
    if (!open_) GTEST_SKIP() << "no dummy sound driver";
    const SoundFormat format = AudioDevice::MixFormat().value();
    const auto rate = static_cast<std::uint32_t>(format.rate);
    Write("loaded.wav", WavEncoder::Mono16(Tone(2000), rate));
    Write("unread.ogg", BakedEffect("Emotion_neutral_1"));
    Write("decoded.wav", WavEncoder::Mono16(Tone(2000), rate));
    Write("slow.wav", WavEncoder::Mono16(Tone(2000), 8000));  // another rate: the mixer's to decode
    Bytes cut = BakedEffect("Emotion_neutral_1");
    cut.resize(cut.size() / 2);
    Write("cut.ogg", cut);
    ASSERT_TRUE(Resources::SetRoot(root_.string()));
    const auto loaded = AudioClip::Load("Sounds/loaded");
    const auto decoded = AudioClip::Load("Sounds/decoded");
    ASSERT_TRUE(loaded && decoded);
    decoded->Decode();

    SoundPrefetch prefetch({"Sounds/loaded", "Sounds/unread", "Sounds/decoded", "Sounds/slow", "Sounds/cut", "Sounds/missing"},
                           format);
    // Six names less the one decoded above; the name without a file still counts.
    EXPECT_EQ(prefetch.Pending(), 5u) << "a clip decoded already is left out";
    EXPECT_EQ(prefetch.Take("Sounds/loaded"), nullptr) << "nothing before the run is done";
    EXPECT_FALSE(loaded->IsDecoded());

    std::thread worker([&prefetch] { prefetch.Run(); });
    // Joined first, so that the calls below do not run alongside the worker.
    worker.join();
    ASSERT_TRUE(prefetch.Done());
    // These are loaded and unread: slow has another rate, cut is damaged and missing has no file.
    EXPECT_EQ(prefetch.DecodedCount(), 2u);

    // Read after the explicit Decode of the third clip above, so that one does not count as work
    // done during the handover.
    const std::uint64_t decodes = AudioClip::Decodes();
    EXPECT_EQ(prefetch.Take("Sounds/loaded"), loaded) << "the cached clip takes the decode";
    EXPECT_TRUE(loaded->IsDecoded());
    const auto unread = prefetch.Take("Sounds/unread");
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(AudioClip::Cached("Sounds/unread"), unread) << "a clip read on the worker joins the cache";
    EXPECT_TRUE(unread->IsDecoded());
    // 15830 frames at 44100 a second are about 0.359 seconds; the length is known although the
    // mixer never decoded the file.
    EXPECT_NEAR(unread->Length(), 15830.0f / 44100.0f, 1e-3f);
    EXPECT_EQ(AudioClip::Decodes(), decodes) << "the main thread decoded nothing";

    const auto slow = prefetch.Take("Sounds/slow");
    ASSERT_NE(slow, nullptr) << "read, but left to the mixer's decode";
    EXPECT_FALSE(slow->IsDecoded());
    // Null is the answer for a damaged file, a missing one and a name that was left out alike, so
    // a caller has to fall back on loading the clip itself.
    EXPECT_EQ(prefetch.Take("Sounds/cut"), nullptr) << "a damaged file is the caller's to load and report";
    EXPECT_EQ(AudioClip::Cached("Sounds/cut"), nullptr);
    EXPECT_EQ(prefetch.Take("Sounds/missing"), nullptr);
    EXPECT_EQ(prefetch.Take("Sounds/decoded"), nullptr) << "not prefetched";
}

}  // namespace
}  // namespace engine
