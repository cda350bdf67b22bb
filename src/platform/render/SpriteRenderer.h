#pragma once

#include <memory>

#include "platform/core/ColorTarget.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace engine {

// A textured quad: a rectangle of its material's texture, drawn `Size()` world
// units large around its pivot. The pivot offset p places the quad's centre at
// -p * size from the object's origin (0, 0 is centred; 0, -0.5 stands on its origin).
class SpriteRenderer : public Renderer, public ColorTarget {
public:
    struct UvRect {
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;  // v grows down the image
    };

    // Draws the whole texture through a material of its own; size defaults to the texture's pixels.
    void SetTexture(std::shared_ptr<Texture> texture);
    // Shares a material with other renderers (the texture service relies on that).
    void SetSharedMaterial(std::shared_ptr<Material> material) override { material_ = std::move(material); }
    std::shared_ptr<Material> GetSharedMaterial() const override { return material_; }
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    Texture* MainTexture() const { return material_ ? material_->mainTexture.get() : nullptr; }

    const UvRect& Uv() const { return uv_; }
    void SetUv(const UvRect& uv) { uv_ = uv; }
    const Vec2& Size() const { return size_; }
    void SetSize(const Vec2& size) { size_ = size; }
    const Vec2& PivotOffset() const { return pivotOffset_; }
    void SetPivotOffset(const Vec2& p) { pivotOffset_ = p; }
    const Rgba& Color() const { return color_; }
    void SetColor(const Rgba& c) { color_ = c; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    Rgba TweenColor() const override { return color_; }
    void SetTweenColor(const Rgba& c) override { color_ = c; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::shared_ptr<Material> material_;
    UvRect uv_;
    Vec2 size_{100.0f, 100.0f};
    Vec2 pivotOffset_;
    Rgba color_ = Rgba::White();
    bool flipX_ = false;
};

}  // namespace engine
