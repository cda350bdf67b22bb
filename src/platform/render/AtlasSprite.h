#pragma once

#include <memory>
#include <string>

#include "platform/core/ColorTarget.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"
#include "platform/render/Material.h"
#include "platform/render/Quad.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureAtlas.h"

namespace engine {

// One named texture of a texture atlas drawn as a quad: items, panels, buttons.
//
// The quad is Size() x Scale() large (art units, before the object's transform) and its
// centre sits at -pivot * that size from the object's origin. The pivot is the atlas's
// default pivot offset of the texture unless UsePivotOffsetOverride() is set, in which case
// PivotOffsetOverride() is used; with the flag off, Rebuild() copies the atlas's pivot into
// the override, so PivotOffsetOverride() always reads the pivot in use.
//
// The uv comes from the atlas layout, which both image densities share, so the sprite draws
// the same with the placeholder, the normal image or the "@2x" one. Its material is the
// atlas's shared placeholder material until the texture service swaps it.
class AtlasSprite : public Renderer, public ColorTarget {
public:
    const std::shared_ptr<const TextureAtlas>& Atlas() const { return atlas_; }
    // Takes effect on Rebuild(); null draws nothing.
    void SetAtlas(std::shared_ptr<const TextureAtlas> atlas) { atlas_ = std::move(atlas); }
    const std::string& TextureName() const { return textureName_; }
    // Takes effect on Rebuild(); an empty name draws nothing and logs nothing.
    void SetTextureName(std::string name) { textureName_ = std::move(name); }
    // Both at once, then Rebuild().
    void Set(std::shared_ptr<const TextureAtlas> atlas, std::string textureName);

    // Reads the texture from the atlas after a change of atlas or texture name: uv, size
    // (the texture's size) and, unless overridden, the pivot. A change of atlas also puts that
    // atlas's placeholder material on. A name the atlas lacks is logged and draws nothing.
    void Rebuild();
    // Whether the current atlas has the current texture name (as of the last Rebuild).
    bool HasTexture() const { return found_; }

    const Vec2& Size() const { return size_; }
    void SetSize(const Vec2& size) { size_ = size; }
    const Vec2& Scale() const { return scale_; }
    void SetScale(const Vec2& scale) { scale_ = scale; }
    // The object's world scale times the sprite's own scale: how large one art unit is drawn.
    Vec2 WorldScale() const;

    bool UsePivotOffsetOverride() const { return usePivotOffsetOverride_; }
    void SetUsePivotOffsetOverride(bool use) { usePivotOffsetOverride_ = use; }
    const Vec2& PivotOffsetOverride() const { return pivotOffsetOverride_; }
    // Also turns the override on, so the value is not replaced by the atlas's on Rebuild().
    void SetPivotOffsetOverride(const Vec2& p);

    const Rgba& Color() const { return color_; }
    void SetColor(const Rgba& c) { color_ = c; }
    Rgba TweenColor() const override { return color_; }
    void SetTweenColor(const Rgba& c) override { color_ = c; }

    std::shared_ptr<Material> GetSharedMaterial() const override { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) override { material_ = std::move(material); }
    // The material every sprite of an atlas starts with, its main texture the atlas's
    // placeholder; one per atlas while any sprite uses it.
    static std::shared_ptr<Material> PlaceholderMaterial(const TextureAtlas& atlas);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Quad DrawnQuad() const;

    std::shared_ptr<const TextureAtlas> atlas_;
    std::string textureName_;
    // The image name of the atlas the material was chosen for, to tell a change of atlas.
    std::string materialAtlas_;
    std::shared_ptr<Material> material_;
    bool found_ = false;
    float u0_ = 0.0f, v0_ = 0.0f, u1_ = 1.0f, v1_ = 1.0f;
    Vec2 size_;
    Vec2 scale_{1.0f, 1.0f};
    Vec2 pivotOffsetOverride_;
    bool usePivotOffsetOverride_ = false;
    Rgba color_ = Rgba::White();
};

}  // namespace engine
