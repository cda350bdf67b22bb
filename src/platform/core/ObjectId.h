#pragma once

#include <cstdint>

namespace engine {

// A slot index plus the slot's generation when the object was registered.
// Generation 0 never names a live object, so a default id is null.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace engine
