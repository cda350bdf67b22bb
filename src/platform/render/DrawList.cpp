/*
 * Collects quads and meshes into shared vertex and index arrays, with one command per call naming
 * its range of indices. Sort reorders only the commands, so those ranges stay valid.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

// The command keeps the bare texture pointer, so the texture must outlive the use of the list.
void DrawList::AddQuad(const Texture* texture, int sortingOrder, float depth, const Vertex corners[4]) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    const auto first = static_cast<std::uint32_t>(indices_.size());
    // Two triangles share the diagonal from corner 0 to 2; a second quad has base 4 and gets 4, 5,
    // 6, 4, 6, 7.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.push_back({texture, sortingOrder, depth, static_cast<std::uint32_t>(commands_.size()), first, 6});
}

void DrawList::AddMesh(const Texture* texture, int sortingOrder, float depth, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const auto first = static_cast<std::uint32_t>(indices_.size());
    // Shifts the mesh's own numbering to where its vertices landed in the shared array.
    for (int i : indices) indices_.push_back(base + i);
    commands_.push_back({texture, sortingOrder, depth, static_cast<std::uint32_t>(commands_.size()), first,
                         static_cast<std::uint32_t>(indices.size())});
}

void DrawList::Sort() {
    std::sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort may swap equal elements, so the sequence number keeps overlapping draws in a
        // steady order.
        return a.sequence < b.sequence;
    });
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

}  // namespace engine
