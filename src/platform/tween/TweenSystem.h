#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace engine {

// Owns and advances every tween once per frame, after the components' Update.
//
// The store: tweens live by value in chunks of slots that never move (a Tween& stays valid until
// its tween ends, even while others are made); a slot freed at the end of a frame serves the next
// tween made, so a warm game makes and restarts tweens without allocating for them. The order in
// which tweens run is the order they were made, whatever slots they sit in: of two tweens on one
// property, the later one has the last word, as before.
class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();

    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Tween& Add(Tween::Kind kind, GameObject* owner, float time);
    // The live tween with that id, or null.
    Tween* Find(Tween::Id id);
    // Every tween of `owner` not yet ended; compared by id, without looking objects up.
    template <class F>
    void ForEachOf(const GameObject* owner, F&& f) {
        const ObjectId id = owner->Id();
        for (const std::uint32_t slot : order_) {
            Tween& t = At(slot);
            if (!t.dead_ && t.owner_.Id() == id) f(t);
        }
        for (const std::uint32_t slot : added_) {
            Tween& t = At(slot);
            if (!t.dead_ && t.owner_.Id() == id) f(t);
        }
    }
    std::size_t LiveCount() const;
    // How many tweens were made, and how many ended (completed, stopped or with their object), so far.
    std::uint64_t MadeCount() const { return made_; }
    std::uint64_t EndedCount() const { return ended_; }

    void AfterUpdate() override;

private:
    static constexpr std::uint32_t kChunkBits = 8;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    // Room for one tween, constructed in place when a tween is made and destroyed when it is swept.
    union Slot {
        Slot() {}
        ~Slot() {}
        Tween tween;
    };

    Tween& At(std::uint32_t slot) { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)].tween; }
    const Tween& At(std::uint32_t slot) const { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)].tween; }
    void Free(std::uint32_t slot);

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<Tween::Id> slotIds_;     // the id of the tween in each slot; 0 while the slot is free
    std::vector<std::uint32_t> free_;    // free slots, the last freed first
    std::vector<std::uint32_t> order_;   // the slots of made tweens, in the order they were made
    // Tweens made during the pass join at its end, so they first move next frame.
    std::vector<std::uint32_t> added_;
    std::vector<std::uint32_t> running_;  // the pass's own lists, kept for their room
    std::vector<std::uint32_t> ending_;
    bool updating_ = false;
    std::uint32_t serial_ = 0;  // the high half of ids, so an old id never finds its slot's next tween
    std::uint64_t made_ = 0;
    std::uint64_t ended_ = 0;
};

}  // namespace engine
