#include "platform/audio/SoundPrefetch.h"

#include "platform/storage/Resources.h"

namespace engine {

SoundPrefetch::SoundPrefetch(const std::vector<std::string>& paths, SoundFormat format) : format_(format) {
    for (const std::string& path : paths) {
        const std::shared_ptr<const AudioClip> cached = AudioClip::Cached(path);
        if (cached && cached->IsDecoded()) continue;
        // Only the bytes cross to the worker: the clip itself (and its mixer copy) stays here.
        entries_.push_back({path, cached ? cached->Bytes() : nullptr, nullptr, std::nullopt});
    }
}

void SoundPrefetch::Run() {
    for (Entry& e : entries_) {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes = e.bytes;
        if (!bytes) {
            // Read and checked as Load would, but not cached: the cache is the main thread's.
            std::optional<std::vector<std::uint8_t>> file = Resources::LoadBytes(e.path);
            if (!file) continue;
            e.loaded = AudioClip::FromBytes(std::move(*file), e.path);
            if (!e.loaded) continue;
            bytes = e.loaded->Bytes();
        }
        e.sound = DecodedSound::Decode(*bytes, format_);
        decoded_ += e.sound ? 1 : 0;
    }
    done_.store(true, std::memory_order_release);
}

std::shared_ptr<const AudioClip> SoundPrefetch::Take(const std::string& path) {
    if (!Done()) return nullptr;
    for (Entry& e : entries_) {
        if (e.path != path) continue;
        // A clip loaded meanwhile (a play during the load) wins over the one read here.
        std::shared_ptr<const AudioClip> clip = AudioClip::Cached(path);
        if (!clip) clip = AudioClip::AddToCache(path, std::move(e.loaded));
        if (!clip) return nullptr;
        if (e.sound) clip->TakeDecoded(std::move(*e.sound));
        e.sound.reset();
        return clip;
    }
    return nullptr;
}

std::size_t SoundPrefetch::DecodedCount() const { return Done() ? decoded_ : 0; }

}  // namespace engine
