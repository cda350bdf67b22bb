#include "platform/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int sampleRate, float releaseSeconds) {
    // A one-pole return: about 63 % of the way back per release time.
    release_ = 1.0f - std::exp(-1.0f / (std::max(1.0f, static_cast<float>(sampleRate)) * std::max(1e-3f, releaseSeconds)));
}

void MixLimiter::Process(std::int16_t* samples, int frames, int channels) {
    constexpr float kFull = 32768.0f;
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + static_cast<std::ptrdiff_t>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(static_cast<float>(frame[c])));
        peak = peak * kMakeUp / kFull;
        const float target = peak > kCeiling ? kCeiling / peak : 1.0f;
        // Down at once, so no peak gets through; back up slowly, so the crowd does not pump.
        gain_ = target < gain_ ? target : gain_ + (target - gain_) * release_;
        const float scale = kMakeUp * gain_;
        for (int c = 0; c < channels; ++c) {
            const float v = std::round(static_cast<float>(frame[c]) * scale);
            frame[c] = static_cast<std::int16_t>(std::clamp(v, -kFull, kFull - 1.0f));
        }
    }
}

}  // namespace engine
