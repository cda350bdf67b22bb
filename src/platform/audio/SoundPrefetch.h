#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/DecodedSound.h"

namespace engine {

// Sound files read and decoded for the mixer away from the main thread, so that a scene switch
// only hands finished samples to the mixer:
//   1. made on the main thread with the resource paths and the mixer's format (clips already
//      loaded lend their bytes; those already decoded are left out);
//   2. Run once, on a worker: reads the other files and decodes. It touches this object and the
//      resource files only, never a clip, the mixer or the log, so it may still be running (or
//      be dropped unrun) when the main thread lets go of the object;
//   3. Take, on the main thread, once Run is done.
class SoundPrefetch {
public:
    SoundPrefetch(const std::vector<std::string>& paths, SoundFormat format);

    // How many files Run has to read or decode; nothing to run when 0.
    std::size_t Pending() const { return entries_.size(); }
    void Run();
    bool Done() const { return done_.load(std::memory_order_acquire); }

    // Main thread. The clip at `path` (cached from now on), given the prefetched decode as its
    // mixer copy when it has none and a device of that format is open. Null when Run is not done,
    // `path` was not prefetched, or its file is missing or damaged: the caller loads it itself
    // then, exactly as without a prefetch (and so logs what is wrong).
    std::shared_ptr<const AudioClip> Take(const std::string& path);
    // How many files Run decoded (the others are left to the mixer's own decode).
    std::size_t DecodedCount() const;

private:
    struct Entry {
        std::string path;
        // The bytes of a clip that was loaded already; null when Run reads the file.
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        // What Run made: the clip of a file it read (no mixer copy yet), and the decode.
        std::shared_ptr<const AudioClip> loaded;
        std::optional<DecodedSound> sound;
    };

    SoundFormat format_;
    std::vector<Entry> entries_;
    std::size_t decoded_ = 0;
    std::atomic<bool> done_{false};
};

}  // namespace engine
