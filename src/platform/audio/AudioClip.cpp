#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <set>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OggMemoryReader.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

// Mixer decodes made, for the tests and benchmarks that show a play found its copy ready, and
// copies made from decodes handed over. Main thread only, like every mixer copy.
std::uint64_t gDecodes = 0;
std::uint64_t gHandovers = 0;

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Every clip that holds a mixer copy, so that closing the device frees them all
// while the mixer still exists (cached clips outlive the device). Never destroyed:
// the cache's clips are destroyed at exit, after statics made later than the cache.
std::set<const AudioClip*>& Holders() {
    static auto* holders = new std::set<const AudioClip*>();
    return *holders;
}

// The ranges a sound of this game can have; anything outside is a damaged header.
constexpr std::uint32_t kMinRate = 1000;
constexpr std::uint32_t kMaxRate = 384000;
constexpr std::uint32_t kMaxChannels = 8;
// Callers time what follows a sound by its length: one claiming more than this is damaged.
constexpr float kMaxSeconds = 3600.0f;

std::uint32_t ReadLe(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool IsWav(const std::vector<std::uint8_t>& b) {
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

bool IsOgg(const std::vector<std::uint8_t>& b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

// Seconds of a RIFF WAVE file from its header; negative (with `fault` set) when the
// header is damaged or the sound data is cut short.
float WavLength(const std::vector<std::uint8_t>& b, std::string& fault) {
    std::uint32_t byteRate = 0;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = ReadLe(&b[pos + 4], 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) {
                fault = "its format block is too short";
                return -1;
            }
            const std::uint32_t format = ReadLe(&b[body], 2);
            const std::uint32_t channels = ReadLe(&b[body + 2], 2);
            const std::uint32_t rate = ReadLe(&b[body + 4], 4);
            byteRate = ReadLe(&b[body + 8], 4);
            const std::uint32_t blockAlign = ReadLe(&b[body + 12], 2);
            const std::uint32_t bits = ReadLe(&b[body + 14], 2);
            // PCM, floating point, or the extensible form of either.
            if (format != 1 && format != 3 && format != 0xFFFE) {
                fault = "its sample format " + std::to_string(format) + " is not one the mixer plays";
                return -1;
            }
            if (channels < 1 || channels > kMaxChannels || rate < kMinRate || rate > kMaxRate ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
                fault = "its format (" + std::to_string(channels) + " channels, " + std::to_string(rate) + " Hz, " +
                        std::to_string(bits) + " bits) is out of range";
                return -1;
            }
            if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign) {
                fault = "its format's byte rate and block size disagree with its channels and bits";
                return -1;
            }
            haveFormat = true;
        }
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (!haveFormat) {
                fault = "its sound data comes before any format block";
                return -1;
            }
            const std::size_t available = b.size() - body;
            if (size > available) {
                fault = "its sound data is cut short (" + std::to_string(available) + " of " + std::to_string(size) +
                        " bytes)";
                return -1;
            }
            if (size == 0) {
                fault = "it holds no sound";
                return -1;
            }
            return static_cast<float>(size) / static_cast<float>(byteRate);
        }
        pos = body + size + (size & 1u);
    }
    fault = haveFormat ? "it has no sound data" : "it has no format block";
    return -1;
}

// The page checksum of the Ogg container: CRC-32, polynomial 0x04C11DB7, not
// reflected, starting from 0; `crc` carries it on over several pieces.
std::uint32_t OggCrc(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFFu];
    return crc;
}

// Walks the container's pages: each whole, with a good checksum, of one stream, in
// sequence, the first marked as the start and the last as the end. Any damage to the
// bytes, or a file cut short, shows here, before the decoder is trusted with them.
bool OggPagesSound(const std::vector<std::uint8_t>& b, std::string& fault) {
    constexpr std::size_t kHeader = 27;
    std::size_t pos = 0;
    std::uint32_t serial = 0;
    std::uint32_t expected = 0;
    bool ended = false;
    while (pos < b.size() && !ended) {
        const std::string page = "page " + std::to_string(expected + 1);
        if (b.size() - pos < kHeader || std::memcmp(&b[pos], "OggS", 4) != 0) {
            fault = b.size() - pos < kHeader ? "it is cut short in " + page : page + " does not start where the one before ends";
            return false;
        }
        const std::uint8_t version = b[pos + 4];
        const std::uint8_t flags = b[pos + 5];
        const std::uint32_t pageSerial = ReadLe(&b[pos + 14], 4);
        const std::uint32_t sequence = ReadLe(&b[pos + 18], 4);
        const std::uint32_t storedCrc = ReadLe(&b[pos + 22], 4);
        const std::size_t segments = b[pos + 26];
        if (version != 0) {
            fault = page + " has container version " + std::to_string(version);
            return false;
        }
        if (b.size() - pos < kHeader + segments) {
            fault = "it is cut short in " + page;
            return false;
        }
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s) body += b[pos + kHeader + s];
        const std::size_t length = kHeader + segments + body;
        if (b.size() - pos < length) {
            fault = "it is cut short in " + page;
            return false;
        }
        if (AudioClip::OggPageChecksum(&b[pos], length) != storedCrc) {
            fault = page + " is damaged (its checksum does not match)";
            return false;
        }
        if (expected == 0) {
            if (!(flags & 0x02u)) {
                fault = "its first page does not start a stream";
                return false;
            }
            serial = pageSerial;
        } else if (pageSerial != serial) {
            fault = page + " belongs to another stream";
            return false;
        }
        if (sequence != expected) {
            fault = page + " is numbered " + std::to_string(sequence) + ": a page is missing or out of order";
            return false;
        }
        ended = (flags & 0x04u) != 0;
        pos += length;
        ++expected;
    }
    if (!ended) {
        fault = "it is cut short: its last page does not end the stream";
        return false;
    }
    return true;
}

float VorbisLength(const std::vector<std::uint8_t>& b, std::string& fault) {
    if (b.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        fault = "it is too large";
        return -1;
    }
    if (!OggPagesSound(b, fault)) return -1;
    // The headers through the decoder the mixer itself plays with, so that what passes
    // here is what it can play.
    OggMemoryReader reader{b};
    OggVorbis_File file;
    if (const int error = ov_open_callbacks(&reader, &file, nullptr, 0, OggMemoryReader::kCallbacks); error != 0) {
        fault = "its Vorbis headers cannot be read (decoder error " + std::to_string(error) + ")";
        return -1;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const long rate = info ? info->rate : 0;
    const int channels = info ? info->channels : 0;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    ov_clear(&file);
    const ogg_int64_t samples = total < 0 ? 0 : total;
    if (rate < static_cast<long>(kMinRate) || rate > static_cast<long>(kMaxRate) || channels < 1 ||
        static_cast<unsigned>(channels) > kMaxChannels) {
        fault = "its format (" + std::to_string(channels) + " channels, " + std::to_string(rate) +
                " Hz) is out of range";
        return -1;
    }
    if (samples == 0) {
        fault = "it holds no sound";
        return -1;
    }
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace

std::uint32_t AudioClip::OggPageChecksum(const std::uint8_t* page, std::size_t length) {
    // The checksum covers the whole page with its own field read as zero.
    static constexpr std::uint8_t kZero[4] = {0, 0, 0, 0};
    if (length < 27) return 0;
    std::uint32_t crc = OggCrc(0, page, 22);
    crc = OggCrc(crc, kZero, 4);
    return OggCrc(crc, page + 26, length - 26);
}

AudioClip::~AudioClip() { ReleaseChunk(); }

void AudioClip::ReleaseChunk() const {
    if (!chunk_) return;
    // Only the mixer that made it can take it back; without one it is forgotten.
    // Freeing it first halts any channel that plays it, so the samples can go after it.
    if (AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    samples_ = {};
    Holders().erase(this);
}

void AudioClip::ReleaseAllChunks() {
    // Copied first: releasing edits the set.
    const std::set<const AudioClip*> holders = Holders();
    for (const AudioClip* clip : holders) clip->ReleaseChunk();
}

std::size_t AudioClip::ChunksHeld() { return Holders().size(); }

std::uint64_t AudioClip::Decodes() { return gDecodes; }

std::uint64_t AudioClip::Handovers() { return gHandovers; }

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    std::string fault;
    auto clip = Load(path, fault);
    if (!clip && !fault.empty()) Log::Error("Sound " + path + " cannot be played: " + fault);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, std::string& fault) {
    fault.clear();
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    auto clip = FromBytes(std::move(*bytes), path, fault);
    if (clip) cache[path] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    std::string fault;
    return FromBytes(std::move(bytes), std::move(name), fault);
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                                      std::string& fault) {
    float length = -1;
    if (IsWav(bytes)) {
        length = WavLength(bytes, fault);
    } else if (IsOgg(bytes)) {
        length = VorbisLength(bytes, fault);
    } else {
        fault = "it is neither Ogg Vorbis nor WAV";
    }
    if (length < 0) return nullptr;
    if (!(length <= kMaxSeconds)) {
        fault = "it claims to last " + std::to_string(static_cast<long long>(std::min(length, 1e18f))) +
                " s, more than an hour";
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->length_ = length;
    clip->bytes_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

std::shared_ptr<const AudioClip> AudioClip::Cached(const std::string& path) {
    const auto& cache = Cache();
    const auto it = cache.find(path);
    return it != cache.end() ? it->second : nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::AddToCache(const std::string& path, std::shared_ptr<const AudioClip> clip) {
    if (!clip) return Cached(path);
    return Cache().try_emplace(path, std::move(clip)).first->second;
}

Mix_Chunk* AudioClip::Chunk() const {
    if (!AudioDevice::IsOpen()) return nullptr;
    // Closing a device releases every copy, so one made earlier is this device's.
    if (chunk_) return chunk_;
    if (chunkFailed_ == AudioDevice::Generation()) return nullptr;
    // Decoded for the mixer on first play, once per device.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    ++gDecodes;
    if (chunk_) {
        Holders().insert(this);
    } else {
        // Once per device: a clip the mixer cannot decode stays silent without a line per tap.
        chunkFailed_ = AudioDevice::Generation();
        Log::Error("Sound " + name_ + " cannot be decoded by the mixer: " + Mix_GetError());
    }
    return chunk_;
}

bool AudioClip::TakeDecoded(DecodedSound sound) const {
    if (chunk_ || !AudioDevice::IsOpen() || sound.samples.empty()) return false;
    const std::optional<SoundFormat> mixing = AudioDevice::MixFormat();
    if (!mixing || sound.format != *mixing) return false;
    const std::size_t frame = sizeof(std::int16_t) * static_cast<std::size_t>(mixing->channels);
    if (sound.samples.size() % frame != 0 || sound.samples.size() > std::numeric_limits<Uint32>::max()) return false;
    // The chunk only points at the samples (it does not own them): they stay in samples_ until
    // ReleaseChunk has freed the chunk, which halts the channels playing it first.
    samples_ = std::move(sound.samples);
    chunk_ = Mix_QuickLoad_RAW(samples_.data(), static_cast<Uint32>(samples_.size()));
    if (!chunk_) {
        samples_ = {};
        return false;
    }
    ++gHandovers;
    Holders().insert(this);
    return true;
}

}  // namespace engine
