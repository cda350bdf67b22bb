#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound loaded from the resources (OGG Vorbis or WAV). Its length is known
// exactly even when no sound device is open (headless runs and tests), so
// callers can time what follows a sound everywhere.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at a resource path, loaded once per run; null when there is none or it cannot be
    // played. A file that is there but damaged logs one error line with its path and the fault.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // The same without logging: `fault` says what is wrong with a file that is there but
    // cannot be played, and stays empty for a path with no file.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string& fault);
    // Reads clip bytes; null when they are neither Ogg Vorbis nor WAV, or damaged: a WAV
    // header out of range or its data cut short, an Ogg page cut short, missing, out of order
    // or failing its checksum, a stream that never ends, Vorbis headers that do not decode.
    static std::shared_ptr<const AudioClip> FromBytes(std::vector<std::uint8_t> bytes, std::string name);
    static std::shared_ptr<const AudioClip> FromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                                      std::string& fault);
    static void ClearCache();
    // Frees every clip's mixer copy; the device calls it before the mixer closes, so the
    // copies of clips that outlive the device (the cache) are not lost.
    static void ReleaseAllChunks();
    // How many clips hold a mixer copy now.
    static std::size_t ChunksHeld();
    // How many mixer copies have been decoded this run (every device): a play that finds its
    // copy ready leaves it unchanged.
    static std::uint64_t Decodes();
    // The checksum an Ogg page of `length` bytes must carry (its own field read as zero), for
    // tools that repair or build pages.
    static std::uint32_t OggPageChecksum(const std::uint8_t* page, std::size_t length);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // The mixer's copy; null while no device is open, or when the mixer cannot decode the clip
    // (logged once per device).
    Mix_Chunk* Chunk() const;
    // Makes the mixer's copy now (when a device is open), so the first play does not decode.
    void Decode() const { (void)Chunk(); }
    // Frees the mixer's copy; the next play (or Decode) makes it again. A channel playing it stops.
    void ReleaseDecoded() const { ReleaseChunk(); }
    bool IsDecoded() const { return chunk_ != nullptr; }

private:
    AudioClip() = default;
    void ReleaseChunk() const;

    std::string name_;
    float length_ = 0.0f;
    std::vector<std::uint8_t> bytes_;
    mutable Mix_Chunk* chunk_ = nullptr;
    // The device generation on which the mixer refused the clip; 0 when it has not.
    mutable std::uint64_t chunkFailed_ = 0;
};

}  // namespace engine
