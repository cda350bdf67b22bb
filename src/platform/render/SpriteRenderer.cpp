/*
 * Draws one tinted, textured quad; Submit and WorldBounds compute the same corners from the
 * owner's transform, size and pivot offset.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Quad.h"

namespace engine {

// Makes a new material, so a shared one is left untouched. Name and size are read before the
// pointer is moved away; a null texture keeps the old size.
void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>();
    if (texture) {
        material->name = texture->Name();
        size_ = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    }
    material->mainTexture = std::move(texture);
    material_ = std::move(material);
    uv_ = {};
}

Bounds SpriteRenderer::WorldBounds() const { return Quad::Around(Owner()->LocalToWorld(), size_, pivotOffset_).Box(); }

void SpriteRenderer::Submit(DrawList& list) const {
    const Quad quad = Quad::Around(Owner()->LocalToWorld(), size_, pivotOffset_);
    const Vec3* p = quad.corners;
    const Rgba tint = material_ ? color_ * material_->color : color_;
    if (tint.a <= 0.0f) return;
    const Rgba8 c = Rgba8::From(tint);
    float u0 = uv_.u0, u1 = uv_.u1;
    // Swapping only u mirrors the image while the corners, and so the bounds, stay put.
    if (flipX_) std::swap(u0, u1);
    const DrawList::Vertex v[4] = {
        {p[0].x, p[0].y, u0, uv_.v0, c},
        {p[1].x, p[1].y, u1, uv_.v0, c},
        {p[2].x, p[2].y, u1, uv_.v1, c},
        {p[3].x, p[3].y, u0, uv_.v1, c},
    };
    list.AddQuad(MainTexture(), SortingOrder(), Owner()->Position().z, v);
}

}  // namespace engine
