// The mix's last stage, fed what SDL_mixer hands it: the channels' sum at the reduced master
// volume, in 16 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/audio/MixLimiter.h"

namespace {

using engine::MixLimiter;
constexpr int kRate = 44100;

// `voices` sines of peak `level` (of full scale, as the clips were made), in phase, for `seconds`
// of stereo, at the mixer's volume.
std::vector<std::int16_t> Mixed(int voices, float level, float seconds) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    const float gain = static_cast<float>(MixLimiter::kMixerVolume) / 128.0f;
    for (int f = 0; f < frames; ++f) {
        const float x = std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(f) / kRate);
        const float v = std::clamp(voices * level * gain * x * 32768.0f, -32768.0f, 32767.0f);
        out[static_cast<std::size_t>(f) * 2] = out[static_cast<std::size_t>(f) * 2 + 1] = static_cast<std::int16_t>(v);
    }
    return out;
}

float Peak(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return static_cast<float>(peak) / 32768.0f;
}

TEST(MixLimiterTest, ALoneSoundComesOutAsLoudAsItWasMade) {
    MixLimiter limiter(kRate);
    for (float level : {0.0f, 0.2f, 0.81f}) {
        auto s = Mixed(1, level, 0.2f);
        limiter.Process(s.data(), static_cast<int>(s.size() / 2), 2);
        EXPECT_NEAR(Peak(s), level, 0.002f) << level;
        EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
    }
}

TEST(MixLimiterTest, ACrowdOfLoudSoundsStaysUnderTheCeilingAndTheLevelComesBackAfter) {
    MixLimiter limiter(kRate);
    // Three loud clips at once: 2.4 times full scale, which the mixer alone would clip.
    auto crowd = Mixed(3, 0.8f, 0.3f);
    limiter.Process(crowd.data(), static_cast<int>(crowd.size() / 2), 2);
    EXPECT_LE(Peak(crowd), MixLimiter::kCeiling + 1.0f / 32768.0f);
    EXPECT_GT(Peak(crowd), MixLimiter::kCeiling - 0.01f);  // turned down to the ceiling, not below it
    EXPECT_LT(limiter.Gain(), 0.5f);

    // Then one of them alone: back to its own level within a second, with no jump on the way.
    auto alone = Mixed(1, 0.8f, 1.0f);
    limiter.Process(alone.data(), static_cast<int>(alone.size() / 2), 2);
    EXPECT_LE(Peak(alone), MixLimiter::kCeiling + 1.0f / 32768.0f);
    EXPECT_NEAR(Peak(alone, alone.size() * 3 / 4), 0.8f, 0.01f);
}

}  // namespace
