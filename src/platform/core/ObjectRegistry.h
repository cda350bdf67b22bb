#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ObjectId.h"

namespace engine {

class Object;

// Maps ids to live objects. A slot's generation grows whenever its object goes,
// so an old id never finds the object that later reuses the slot.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    // The live object with that id, or null. Inline: every Ref look-up (a tween's owner, each frame)
    // comes through here.
    static Object* Find(ObjectId id) {
        if (id.index >= slotCount_) return nullptr;
        const Slot& slot = slotData_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();
    // How many objects were registered or unregistered so far: a frame that changes it made or
    // destroyed something.
    static std::uint64_t Changes();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    // Slots()'s storage as seen by Find, refreshed whenever it changes; plain values, so they hold
    // from before the first registration to after the last.
    static inline const Slot* slotData_ = nullptr;
    static inline std::size_t slotCount_ = 0;
    static std::vector<std::uint32_t>& FreeSlots();
    static std::size_t& Live();
};

}  // namespace engine
