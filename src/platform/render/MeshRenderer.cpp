/*
 * Takes a shared mesh from local to world space one vertex at a time, either to box it or to queue
 * its triangles; the transformed copies are made per call and the mesh itself is never written.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const { return mesh_ ? mesh_->LocalBounds() : Bounds{}; }

Bounds MeshRenderer::WorldBounds() const {
    const Mat4& m = Owner()->LocalToWorld();
    if (!mesh_ || mesh_->vertices.empty()) return {m.GetTranslation(), {}};
    // Starting from the first vertex keeps the world origin out of the box, and using the vertices
    // themselves can fit a rotated mesh tighter than its turned local box.
    Bounds b{m.TransformPoint(mesh_->vertices.front().position), {}};
    for (const Mesh::Vertex& v : mesh_->vertices) b.Encapsulate(m.TransformPoint(v.position));
    return b;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!mesh_ || mesh_->indices.empty()) return;
    const Rgba tint = material_ ? color_ * material_->color : color_;
    if (tint.a <= 0.0f) return;
    const Mat4& m = Owner()->LocalToWorld();
    std::vector<DrawList::Vertex> vertices;
    vertices.reserve(mesh_->vertices.size());
    for (const Mesh::Vertex& v : mesh_->vertices) {
        const Vec3 p = m.TransformPoint(v.position);
        vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, Rgba8::From(v.color.ToRgba() * tint)});
    }
    const Texture* texture = material_ ? material_->mainTexture.get() : nullptr;
    list.AddMesh(texture, SortingOrder(), Owner()->Position().z, vertices, mesh_->indices);
}

}  // namespace engine
