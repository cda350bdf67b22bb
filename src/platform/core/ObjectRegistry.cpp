/*
 * Hands out ids by reusing the most recently freed slot, or by appending one when none is free.
 * Unregister empties the slot and raises its generation, which makes the id given out for it
 * stale.
 */
#include "platform/core/ObjectRegistry.h"

#include "platform/core/Object.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::size_t& ObjectRegistry::Live() {
    static std::size_t live = 0;
    return live;
}

namespace {
std::uint64_t gChanges = 0;
}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        // push_back may move the storage, so the copies that Find reads must be refreshed before
        // the next look-up.
        slotData_ = slots.data();
        slotCount_ = slots.size();
    }
    slots[index].object = object;
    ++Live();
    ++gChanges;
    return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    // Null, out-of-range and stale ids are ignored, so a repeated call does not free the slot
    // twice.
    if (id.IsNull() || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // Id {5, 1} stops matching once slot 5 moves to generation 2.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 is reserved for null ids
    FreeSlots().push_back(id.index);
    --Live();
    ++gChanges;
}

std::size_t ObjectRegistry::LiveCount() { return Live(); }

std::uint64_t ObjectRegistry::Changes() { return gChanges; }

}  // namespace engine
