#pragma once

#include <memory>

#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"
#include "platform/render/Mesh.h"

namespace engine {

// Rectangle meshes centred on their origin, two triangles, the whole texture on them.
class Plane {
public:
    // Facing the camera in the x-y plane: the image's top at +y, its left at -x.
    static std::shared_ptr<const Mesh> Create(const Vec2& size, const Rgba& color = Rgba::White());

    // Lying flat in the local x-z plane, `size` = (x extent, z extent), as level art is built:
    // turned -90 degrees about x it faces the camera, local z becoming world y, and the image's
    // top lies at +z. Its u grows towards -x, so such a plane is given a negative x scale (the
    // mirror in its layout) to read left to right; a single colour reads the same either way.
    static std::shared_ptr<const Mesh> CreateFlat(const Vec2& size, const Rgba& color = Rgba::White());

    // The side of the flat plane level art uses: ten units, scaled to the screen by a tenth.
    static constexpr float kFlatSide = 10.0f;
};

}  // namespace engine
