#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"

namespace engine {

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

void SpriteRenderer::Corners(Vec3 out[4]) const {
    const Vec2 c{-pivotOffset_.x * size_.x, -pivotOffset_.y * size_.y};
    const float hw = size_.x * 0.5f;
    const float hh = size_.y * 0.5f;
    const Mat4& m = Owner()->LocalToWorld();
    out[0] = m.TransformPoint({c.x - hw, c.y + hh, 0});  // top-left
    out[1] = m.TransformPoint({c.x + hw, c.y + hh, 0});  // top-right
    out[2] = m.TransformPoint({c.x + hw, c.y - hh, 0});  // bottom-right
    out[3] = m.TransformPoint({c.x - hw, c.y - hh, 0});  // bottom-left
}

Bounds SpriteRenderer::WorldBounds() const {
    Vec3 corners[4];
    Corners(corners);
    Bounds b{corners[0], {}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(corners[i]);
    return b;
}

void SpriteRenderer::Submit(DrawList& list) const {
    Vec3 p[4];
    Corners(p);
    const Rgba tint = material_ ? color_ * material_->color : color_;
    if (tint.a <= 0.0f) return;
    const Rgba8 c = Rgba8::From(tint);
    float u0 = uv_.u0, u1 = uv_.u1;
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
