#pragma once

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

    // The clip at a resource path, loaded once per run; null when there is none or it cannot be read.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // Decodes clip bytes; null when they are neither OGG Vorbis nor WAV.
    static std::shared_ptr<const AudioClip> FromBytes(std::vector<std::uint8_t> bytes, std::string name);
    static void ClearCache();

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // The mixer's copy; null while no device is open.
    Mix_Chunk* Chunk() const;

private:
    AudioClip() = default;

    std::string name_;
    float length_ = 0.0f;
    std::vector<std::uint8_t> bytes_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::uint64_t chunkDevice_ = 0;
};

}  // namespace engine
