#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/DecodedSound.h"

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
    // The clip the cache holds for `path`; null when none has been loaded.
    static std::shared_ptr<const AudioClip> Cached(const std::string& path);
    // Puts a clip read elsewhere (FromBytes on a worker thread) in the cache under `path`, unless
    // one is there already: returns the clip the cache holds for it now.
    static std::shared_ptr<const AudioClip> AddToCache(const std::string& path, std::shared_ptr<const AudioClip> clip);
    // Frees every clip's mixer copy; the device calls it before the mixer closes, so the
    // copies of clips that outlive the device (the cache) are not lost.
    static void ReleaseAllChunks();
    // How many clips hold a mixer copy now.
    static std::size_t ChunksHeld();
    // How many mixer copies the mixer has decoded this run (every device), all on the main thread:
    // a play that finds its copy ready leaves it unchanged, and so does a copy handed over from a
    // decode made elsewhere (TakeDecoded).
    static std::uint64_t Decodes();
    // How many mixer copies were made from such handed-over decodes this run.
    static std::uint64_t Handovers();
    // The checksum an Ogg page of `length` bytes must carry (its own field read as zero), for
    // tools that repair or build pages.
    static std::uint32_t OggPageChecksum(const std::uint8_t* page, std::size_t length);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // The file's bytes. They never change, so another thread may read them while the clip lives
    // on here; the pointer keeps them alive even if the clip goes.
    const std::shared_ptr<const std::vector<std::uint8_t>>& Bytes() const { return bytes_; }
    // The mixer's copy; null while no device is open, or when the mixer cannot decode the clip
    // (logged once per device).
    Mix_Chunk* Chunk() const;
    // The mixer's copy when it has been made; never decodes.
    Mix_Chunk* DecodedChunk() const { return chunk_; }
    // Makes the mixer's copy now (when a device is open), so the first play does not decode.
    void Decode() const { (void)Chunk(); }
    // Makes the mixer's copy from a decode made elsewhere (DecodedSound::Decode on a worker),
    // without decoding: the clip keeps the samples for as long as the copy lives. Main thread only.
    // Nothing happens (and false) when no device is open, the sound is not in the mixer's format,
    // or the clip has a copy already: that one may be playing, so it is never swapped under a
    // channel.
    bool TakeDecoded(DecodedSound sound) const;
    // Frees the mixer's copy; the next play (or Decode) makes it again. A channel playing it stops.
    void ReleaseDecoded() const { ReleaseChunk(); }
    bool IsDecoded() const { return chunk_ != nullptr; }

private:
    AudioClip() = default;
    void ReleaseChunk() const;

    std::string name_;
    float length_ = 0.0f;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    mutable Mix_Chunk* chunk_ = nullptr;
    // The samples a copy made by TakeDecoded plays from (the mixer does not own them); empty for a
    // copy the mixer decoded itself.
    mutable std::vector<std::uint8_t> samples_;
    // The device generation on which the mixer refused the clip; 0 when it has not.
    mutable std::uint64_t chunkFailed_ = 0;
};

}  // namespace engine
