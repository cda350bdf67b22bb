#pragma once

#include <vector>

#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Bounds.h"

namespace engine {

// Triangles in an object's local space, with uv (v down the image) and a colour per vertex.
// Shared, read-only data once built: renderers hold it as shared_ptr<const Mesh>.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Rgba8 color;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle

    // The local box around every vertex; a zero box at the origin for an empty mesh.
    Bounds LocalBounds() const {
        if (vertices.empty()) return {};
        Bounds b{vertices.front().position, {}};
        for (const Vertex& v : vertices) b.Encapsulate(v.position);
        return b;
    }
};

}  // namespace engine
