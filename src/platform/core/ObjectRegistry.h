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
    // The live object with that id, or null.
    static Object* Find(ObjectId id);
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
    static std::size_t& Live();
};

}  // namespace engine
