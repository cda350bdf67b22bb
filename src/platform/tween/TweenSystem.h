#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectId.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec3.h"
#include "platform/tween/FloatCallback.h"
#include "platform/tween/Tween.h"

namespace engine {

// Owns and advances every tween once per frame, after the components' Update.
//
// The store keeps each tween in two places:
// - its Tween, in chunks of slots that never move (a Tween& stays valid until its tween ends, even
//   while others are made): the configuration and what only the start, a leg's end and the
//   completion read (delay, speed, loop count, the start and completion callbacks);
// - its running state, one 64-byte line in a packed array in the order the tweens were made: the
//   owner's id, the time, the bound ease, the end points and, for a value tween, its update
//   callback. A frame walks that array front to back and touches nothing else for a tween in mid
//   flight, so thousands of tweens stream through the cache instead of chasing pointers.
// A tween that ends leaves a hole in the array that the walk skips; holes at the front are walked
// past, the others closed in one sweep once they make a quarter of the array, keeping the order. A slot freed at the end of a frame
// serves the next tween made, so a warm game makes and restarts tweens without allocating for
// them. Of two tweens on one property, the one made later has the last word, as before.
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
        ForEachStateOf(owner, [&](State& s) { f(At(s.slot)); });
    }
    std::size_t LiveCount() const;
    // How many tweens were made, and how many ended (completed, stopped or with their object), so far.
    std::uint64_t MadeCount() const { return made_; }
    std::uint64_t EndedCount() const { return ended_; }

    void AfterUpdate() override;

private:
    friend class Tween;

    // The flags of a tween's running state.
    enum : std::uint16_t {
        kDead = 1,        // stopped, completed or without an owner: ends at the end of this frame
        kPaused = 2,
        kStarted = 4,     // the delay has passed and the start value was read
        kRealTime = 8,
        kBackward = 16,   // a ping-pong's way back
        kPingPong = 32,
        kHasUpdate = 64,  // the Tween holds an update callback (every kind but Value: see State)
        kGone = 128,      // a hole: the tween ended and its slot is free
        kSteady = 256,    // its time is one the pass's short way handles (see AfterUpdate)
    };

    struct ValuePart {
        float from = 0.0f;
        float to = 0.0f;
        FloatCallback update;  // a Value tween's own callback; unused by Volume
    };
    struct VecPart {
        Vec3 from;
        Vec3 to;
    };
    struct ColorPart {
        Rgba from;
        Rgba to;
    };

    // What a frame's update of one tween reads and writes: one cache line. The end points are
    // those of its kind (ValuePart for Value and Volume, ColorPart for Color, VecPart otherwise).
    struct alignas(64) State {
        ObjectId owner;
        float elapsed = 0.0f;
        float time;
        std::uint32_t slot;  // where its Tween sits
        Tween::Kind kind;
        std::uint8_t curve;  // an index into kEaseCurves
        std::uint16_t flags = 0;
        union {
            ValuePart value;
            VecPart vec;
            ColorPart color;
        };

        State(Tween::Kind k, ObjectId o, float t, std::uint32_t s);
        State(State&& other) noexcept;
        State& operator=(State&& other) noexcept;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State() { DestroyPart(); }

        static bool HoldsValue(Tween::Kind k) { return k == Tween::Kind::Value || k == Tween::Kind::Volume; }

    private:
        void MovePartFrom(State& other) noexcept;
        void DestroyPart() noexcept {
            if (HoldsValue(kind)) value.~ValuePart();
        }
    };

    static constexpr std::uint32_t kChunkBits = 8;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    // The high bit of a slot's place: its state waits in added_ (made during the pass).
    static constexpr std::uint32_t kAddedBit = 0x80000000u;
    // Room for one tween, constructed in place when a tween is made and destroyed when it is swept.
    union Slot {
        Slot() {}
        ~Slot() {}
        Tween tween;
    };

    Tween& At(std::uint32_t slot) { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)].tween; }
    State& StateOf(std::uint32_t slot) {
        const std::uint32_t at = place_[slot];
        return (at & kAddedBit) ? added_[at & ~kAddedBit] : states_[at];
    }
    State& StateOf(const Tween& t) { return StateOf(t.Slot()); }
    template <class F>
    void ForEachStateOf(const GameObject* owner, F&& f) {
        const ObjectId id = owner->Id();
        for (std::size_t i = head_; i < states_.size(); ++i) {
            State& s = states_[i];
            if (!(s.flags & kDead) && s.owner == id) f(s);
        }
        for (State& s : added_) {
            if (!(s.flags & kDead) && s.owner == id) f(s);
        }
    }

    // One tween's step; false once it is over.
    bool Advance(State& s, float gameDelta, float realDelta);
    // The first frame past the delay: reads the start and calls OnStart. False when that ended the tween.
    bool Start(State& s, Tween& t, GameObject* o, float& dt);
    void Begin(State& s, const Tween& t, GameObject* o);
    void Apply(State& s, GameObject* o, float eased);
    static float Distance(const State& s);
    void Free(std::uint32_t slot);
    // Closes the holes of states_, keeping the order.
    void Compact();

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<Tween::Id> slotIds_;     // the id of the tween in each slot; 0 while the slot is free
    std::vector<std::uint32_t> place_;   // where each slot's state is: an index into states_ or added_
    std::vector<std::uint32_t> free_;    // free slots, the last freed first
    std::vector<State> states_;          // in the order made, with holes
    // Tweens made during the pass join at its end, so they first move next frame (and nothing
    // moves under the pass).
    std::vector<State> added_;
    std::vector<std::uint32_t> ending_;  // the pass's own list, kept for its room
    std::size_t head_ = 0;   // states_ before it are all holes
    std::size_t holes_ = 0;  // holes from head_ on
    bool updating_ = false;
    std::uint32_t serial_ = 0;  // the high half of ids, so an old id never finds its slot's next tween
    std::uint64_t made_ = 0;
    std::uint64_t ended_ = 0;
};

}  // namespace engine
