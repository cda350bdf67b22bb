/*
 * Builds a complete WAV file in memory: a 44-byte header written field by field, then the samples,
 * with Silence feeding zeros through Mono16.
 */
#include "platform/audio/WavEncoder.h"

namespace engine {
namespace {

// Little-endian fields at fixed offsets of the 44-byte header.
void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 8000 (0x1F40) in 2 bytes becomes 40 1F.
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutTag(std::vector<std::uint8_t>& b, std::size_t at, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(tag[i]);
}

}  // namespace

std::vector<std::uint8_t> WavEncoder::Mono16(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> b(44 + dataBytes);
    PutTag(b, 0, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
    Put(b, 4, 36 + dataBytes, 4);
    PutTag(b, 8, "WAVE");
    PutTag(b, 12, "fmt ");
    Put(b, 16, 16, 4);
    Put(b, 20, 1, 2);  // PCM
    Put(b, 22, 1, 2);  // mono
    Put(b, 24, sampleRate, 4);
    Put(b, 28, sampleRate * 2, 4);
    Put(b, 32, 2, 2);
    Put(b, 34, 16, 2);
    PutTag(b, 36, "data");
    Put(b, 40, dataBytes, 4);
    for (std::size_t i = 0; i < samples.size(); ++i) Put(b, 44 + 2 * i, static_cast<std::uint16_t>(samples[i]), 2);
    return b;
}

std::vector<std::uint8_t> WavEncoder::Silence(float seconds, std::uint32_t sampleRate) {
    // Adding 0.5 rounds to the nearest sample: 0.25 s at 8000 gives 2000.
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate) + 0.5f);
    return Mono16(std::vector<std::int16_t>(count, 0), sampleRate);
}

}  // namespace engine
