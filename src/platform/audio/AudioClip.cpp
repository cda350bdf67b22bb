#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstring>
#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

std::uint32_t ReadLe(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Seconds of a RIFF WAVE file from its header; negative when it is not one.
float WavLength(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return -1;
    std::uint32_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = ReadLe(&b[pos + 4], 4);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 12 <= b.size()) byteRate = ReadLe(&b[pos + 16], 4);
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (byteRate == 0) return -1;
            const std::size_t available = b.size() - (pos + 8);
            return static_cast<float>(std::min<std::size_t>(size, available)) / static_cast<float>(byteRate);
        }
        pos += 8 + size + (size & 1u);
    }
    return -1;
}

float VorbisLength(const std::vector<std::uint8_t>& b) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(b.data(), static_cast<int>(b.size()), &error, nullptr);
    if (!v) return -1;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    const unsigned samples = stb_vorbis_stream_length_in_samples(v);
    stb_vorbis_close(v);
    return info.sample_rate ? static_cast<float>(samples) / static_cast<float>(info.sample_rate) : -1;
}

}  // namespace

AudioClip::~AudioClip() {
    if (chunk_ && chunkDevice_ == AudioDevice::Generation() && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    auto clip = FromBytes(std::move(*bytes), path);
    if (clip) cache[path] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    float length = WavLength(bytes);
    if (length < 0) length = VorbisLength(bytes);
    if (length < 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->length_ = length;
    clip->bytes_ = std::move(bytes);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

Mix_Chunk* AudioClip::Chunk() const {
    if (!AudioDevice::IsOpen()) return nullptr;
    if (chunk_ && chunkDevice_ == AudioDevice::Generation()) return chunk_;
    // Decoded for the mixer on first play, once per device.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    chunkDevice_ = AudioDevice::Generation();
    return chunk_;
}

}  // namespace engine
