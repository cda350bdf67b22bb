#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Writes 16-bit mono PCM as the bytes of a RIFF WAVE file (test clips, generated sounds).
class WavEncoder {
public:
    static std::vector<std::uint8_t> Mono16(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);
    // A silent clip of the given length.
    static std::vector<std::uint8_t> Silence(float seconds, std::uint32_t sampleRate = 8000);
};

}  // namespace engine
