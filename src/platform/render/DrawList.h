#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Rgba.h"
#include "platform/render/Texture.h"

namespace engine {

// Triangles to draw this frame, in world units, with the key that orders them.
class DrawList {
public:
    struct Vertex {
        float x, y;  // world units
        float u, v;  // 0..1, v down the image
        Rgba8 color;
    };
    struct Command {
        const Texture* texture;  // null: untextured
        int sortingOrder;
        float depth;             // world z: larger is farther and drawn first
        std::uint32_t sequence;  // submission order breaks ties
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    // Adds a textured quad given its four corners (top-left, top-right, bottom-right, bottom-left).
    void AddQuad(const Texture* texture, int sortingOrder, float depth, const Vertex corners[4]);
    // Adds triangles; indices refer to `vertices`.
    void AddMesh(const Texture* texture, int sortingOrder, float depth, const std::vector<Vertex>& vertices,
                 const std::vector<int>& indices);
    // Orders commands back to front: sorting order, then depth (far first), then submission.
    void Sort();
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
};

}  // namespace engine
