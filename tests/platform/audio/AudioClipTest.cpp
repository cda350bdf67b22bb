/*
 * Feeds AudioClip good and damaged sound files, checks what it refuses and why, and then follows
 * how long its mixer copies live. The two damage tests start from a sound that must load, alter
 * copies of it, and look for a fragment of the expected reason in the text FromBytes gives back.
 * The loading test sends one such fault through the resource folder and the log. The resource root
 * and the sound device are shared by the process, so the tests that change them put the root back
 * and close the device at the end.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/WavEncoder.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string AssetDir() {
    const char* dir = std::getenv("GRINWICK_ASSET_DIR");
    return dir ? dir : GRINWICK_DEFAULT_ASSET_DIR;
}

// A short baked effect: a real Ogg Vorbis file of a few pages.
Bytes BakedOgg() {
    std::ifstream in(AssetDir() + "/Sounds/Effects/Emotion_neutral_1.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where each Ogg page starts.
std::vector<std::size_t> PageStarts(const Bytes& b) {
    std::vector<std::size_t> starts;
    // Written as i + 4 <= size because size - 4 would wrap round for a buffer of under four bytes;
    // such a buffer gives an empty list.
    for (std::size_t i = 0; i + 4 <= b.size(); ++i) {
        if (std::memcmp(&b[i], "OggS", 4) == 0) starts.push_back(i);
    }
    return starts;
}

struct Damage {
    std::string name;
    Bytes bytes;
    const char* fault;  // a fragment of the reason
};

TEST(AudioClipTest, DamagedOggFilesAreRefusedWithTheirFault) {
    const Bytes good = BakedOgg();
    ASSERT_GT(good.size(), 2000u);
    std::string fault;
    const auto clip = AudioClip::FromBytes(good, "good", fault);
    ASSERT_NE(clip, nullptr) << fault;
    EXPECT_GT(clip->Length(), 0.05f);

    const std::vector<std::size_t> pages = PageStarts(good);
    ASSERT_GE(pages.size(), 3u);
    std::vector<Damage> cases;
    // Cut anywhere: in the first header, inside the setup pages, mid-audio, one byte short.
    for (std::size_t keep : {std::size_t{20}, pages[1] + 10, pages[2] + 5, good.size() / 2, good.size() - 1}) {
        cases.push_back({"cut to " + std::to_string(keep), Bytes(good.begin(), good.begin() + static_cast<long>(keep)), "cut short"});
    }
    // Cut at a page boundary: whole pages, but the stream never ends.
    cases.push_back({"last page gone", Bytes(good.begin(), good.begin() + static_cast<long>(pages.back())), "does not end the stream"});
    // One byte changed in each part: a header field, the identification, the setup, the sound itself.
    for (std::size_t at : {pages[0] + 6, pages[0] + 40, pages[1] + 60, pages.back() - 30, good.size() - 3}) {
        Bytes flipped = good;
        // XOR with a non-zero value changes the byte whatever it was. An Ogg page's checksum
        // covers its header as well as its body, so a change in either has to show.
        flipped[at] ^= 0x5A;
        cases.push_back({"byte " + std::to_string(at) + " changed", flipped, "checksum"});
    }
    {
        Bytes zeroed = good;
        std::fill(zeroed.begin() + static_cast<long>(good.size() / 3), zeroed.begin() + static_cast<long>(good.size() / 3 + 64), 0);
        cases.push_back({"a run of zeros", zeroed, ""});
    }
    {
        Bytes missing = good;  // a whole page taken out of the middle
        // Without a fourth page both ends are pages[2] and nothing is erased. The size comparison
        // below then leaves the case out, as an undamaged file would load and fail the test.
        missing.erase(missing.begin() + static_cast<long>(pages[2]), missing.begin() + static_cast<long>(pages[3 < pages.size() ? 3 : 2]));
        if (missing.size() != good.size()) cases.push_back({"a page taken out", missing, ""});
    }
    {
        Bytes version = good;
        // The page's checksum no longer fits either, but the expected reason is the version, so
        // that has to be looked at first.
        version[pages[0] + 4] = 1;
        cases.push_back({"container version", version, "version"});
    }
    cases.push_back({"only the magic", Bytes{'O', 'g', 'g', 'S'}, "cut short"});
    cases.push_back({"empty", Bytes{}, "neither"});
    cases.push_back({"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "neither"});

    for (const Damage& d : cases) {
        std::string why;
        EXPECT_EQ(AudioClip::FromBytes(d.bytes, "damaged", why), nullptr) << d.name;
        EXPECT_FALSE(why.empty()) << d.name;
        EXPECT_NE(why.find(d.fault), std::string::npos) << d.name << ": " << why;
    }
}

TEST(AudioClipTest, DamagedWavFilesAreRefusedWithTheirFault) {
    const Bytes good = WavEncoder::Silence(0.5f);
    std::string fault;
    const auto clip = AudioClip::FromBytes(good, "good", fault);
    ASSERT_NE(clip, nullptr) << fault;
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);

    // Returns a changed copy with the low bytes of value written lowest first, as WAV stores
    // numbers, so good stays whole for the next case. The offsets are those of the 44-byte header:
    // patched(16, 8, 4) sets the length of the format block to 8.
    auto patched = [&](std::size_t at, std::uint32_t value, int bytes) {
        Bytes b = good;
        for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        return b;
    };
    const Bytes noSound = patched(40, 0, 4);
    // 8-bit mono at 1000 Hz: 3.7 million bytes last longer than an hour.
    Bytes long_ = good;
    auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) long_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    // Fields that depend on each other change together: 1000 one-byte samples a second make a byte
    // rate of 1000 and a frame size of 1, otherwise the header would contradict itself. 3700000 /
    // 1000 = 3700 seconds, over the 3600 of an hour.
    put(24, 1000, 4), put(28, 1000, 4), put(32, 1, 2), put(34, 8, 2), put(40, 3700000, 4);
    // The sound data has to be present in full, or the file would be cut short as well.
    long_.resize(44 + 3700000);
    // 0x61746164 stored lowest byte first spells "data", so the format block passes for a data
    // block. 0xFFFFFFF0 plus the 44 header bytes would wrap to 28 in 32 bits and seem to fit in
    // the file, yet the reason must be that it is cut short.
    const std::vector<Damage> cases = {
        {"data cut short", Bytes(good.begin(), good.begin() + 1000), "cut short"},
        {"no data block", Bytes(good.begin(), good.begin() + 36), "no sound data"},
        {"no channels", patched(22, 0, 2), "out of range"},
        {"absurd rate", patched(24, 4000000000u, 4), "out of range"},
        {"byte rate of zero", patched(28, 0, 4), "disagree"},
        {"odd bits", patched(34, 13, 2), "out of range"},
        {"compressed format", patched(20, 2, 2), "sample format"},
        {"format block too short", patched(16, 8, 4), "too short"},
        {"data before format", patched(12, 0x61746164u, 4), "before any format"},
        {"huge data size", patched(40, 0xFFFFFFF0u, 4), "cut short"},
        {"empty data", Bytes(noSound.begin(), noSound.begin() + 44), "no sound"},
        {"longer than an hour", long_, "more than an hour"},
    };
    for (const Damage& d : cases) {
        std::string why;
        EXPECT_EQ(AudioClip::FromBytes(d.bytes, "damaged", why), nullptr) << d.name;
        EXPECT_NE(why.find(d.fault), std::string::npos) << d.name << ": " << why;
    }
}

TEST(AudioClipTest, LoadingADamagedFileLogsOneLineWithItsPathAndAMissingOneNothing) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("grinwick-clips-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sounds");
    Bytes cut = BakedOgg();
    cut.resize(cut.size() / 2);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(root / "Sounds/cut.ogg", std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), static_cast<long>(cut.size()));
    const std::string previous = Resources::Root();
    ASSERT_TRUE(Resources::SetRoot(root.string()));
    Log::SetEcho(false);
    Log::Clear();

    EXPECT_EQ(AudioClip::Load("Sounds/cut"), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Error);
    // rfind from position 0 can match only at the very start, so this asks whether the line begins
    // with these words.
    EXPECT_EQ(Log::Lines()[0].text.rfind("Sound Sounds/cut cannot be played: it is cut short", 0), 0u) << Log::Lines()[0].text;

    Log::Clear();
    std::string fault;
    // Null with an empty fault means the file is missing, null with a text means it is damaged, so
    // a caller of this form can tell the two apart.
    EXPECT_EQ(AudioClip::Load("Sounds/missing", fault), nullptr);
    EXPECT_TRUE(fault.empty());
    EXPECT_EQ(AudioClip::Load("Sounds/cut", fault), nullptr);
    EXPECT_NE(fault.find("cut short"), std::string::npos);
    EXPECT_TRUE(Log::Lines().empty()) << "the quiet form leaves the words to its caller";

    Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

TEST(AudioClipTest, ClosingTheDeviceFreesTheMixerCopiesOfClipsThatOutliveIt) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    if (!AudioDevice::Open()) GTEST_SKIP() << "no dummy sound driver";
    const auto clip = AudioClip::FromBytes(WavEncoder::Silence(0.25f), "kept");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->Chunk(), nullptr);
    // The count belongs to the class and not to one clip, so 1 also shows that no earlier test
    // left a copy behind.
    EXPECT_EQ(AudioClip::ChunksHeld(), 1u);
    EXPECT_EQ(clip->Chunk(), clip->Chunk()) << "one copy per device";

    AudioDevice::Close();
    EXPECT_EQ(AudioClip::ChunksHeld(), 0u) << "the clip lives on, its copy does not";
    EXPECT_EQ(clip->Chunk(), nullptr);

    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_NE(clip->Chunk(), nullptr) << "a new device gets a fresh copy";
    AudioDevice::Close();
    EXPECT_EQ(AudioClip::ChunksHeld(), 0u);
    SDL_Quit();
}

}  // namespace
}  // namespace engine
