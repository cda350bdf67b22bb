#pragma once

#include <cstdint>

namespace engine {

// The last stage of the mix. SDL_mixer adds the playing channels up in 16 bits and clips
// whatever goes past full scale, which two teeth stepping at once already do. So the mixer
// works at a reduced master volume (kMixerVolume), leaving room for about three loud sounds at
// once, and this stage brings the level back up (kMakeUp) while holding the peaks under
// kCeiling: the gain drops at once when a peak would pass it and recovers over the release
// time. A sound alone comes out as loud as it was made; a crowd is turned down smoothly.
class MixLimiter {
public:
    // Of SDL_mixer's 128.
    static constexpr int kMixerVolume = 48;
    static constexpr float kMakeUp = 128.0f / static_cast<float>(kMixerVolume);
    // Of full scale (about -0.6 dBFS).
    static constexpr float kCeiling = 0.93f;

    explicit MixLimiter(int sampleRate = 44100, float releaseSeconds = 0.15f);

    // Interleaved signed 16-bit samples, changed in place.
    void Process(std::int16_t* samples, int frames, int channels);
    // The limiting gain now: 1 when nothing is held down.
    float Gain() const { return gain_; }

private:
    float gain_ = 1.0f;
    float release_;  // share of the way back to the target gain per frame
};

}  // namespace engine
