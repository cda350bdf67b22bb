#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"

namespace engine {

// Implemented by renderers that draw with several materials, one per atlas (the bone
// animation). The texture service swaps their placeholder materials through it.
class MaterialSet {
public:
    virtual ~MaterialSet() = default;
    // The materials in use, one slot per atlas; a slot may be empty.
    virtual std::vector<std::shared_ptr<Material>> Materials() const = 0;
    // Replaces every use of `old` by `replacement`.
    virtual void SwapMaterial(const std::shared_ptr<Material>& old, std::shared_ptr<Material> replacement) = 0;
};

}  // namespace engine
