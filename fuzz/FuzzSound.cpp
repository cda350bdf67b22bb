// Sounds: any bytes give a clip of a sane length or a reason. Each input is tried as it is
// and once more with its Ogg page checksums made right, so that mutations reach past the
// container's check into the Vorbis headers.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>


#include "platform/audio/AudioClip.h"

namespace {

void Try(const std::vector<std::uint8_t>& bytes) {
    std::string fault;
    const auto clip = engine::AudioClip::FromBytes(bytes, "fuzz", fault);
    if (!clip) {
        if (fault.empty()) std::abort();
        return;
    }
    if (!(clip->Length() > 0.0f && clip->Length() < 1e7f)) std::abort();
}

// Rewrites the checksum of every whole page found where the one before ends.
void FixChecksums(std::vector<std::uint8_t>& b) {
    std::size_t pos = 0;
    while (b.size() - pos >= 27 && std::memcmp(&b[pos], "OggS", 4) == 0) {
        const std::size_t segments = b[pos + 26];
        if (b.size() - pos < 27 + segments) return;
        std::size_t length = 27 + segments;
        for (std::size_t s = 0; s < segments; ++s) length += b[pos + 27 + s];
        if (b.size() - pos < length) return;
        const std::uint32_t crc = engine::AudioClip::OggPageChecksum(&b[pos], length);
        for (int i = 0; i < 4; ++i) b[pos + 22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        pos += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    Try(bytes);
    FixChecksums(bytes);
    Try(bytes);
    return 0;
}
