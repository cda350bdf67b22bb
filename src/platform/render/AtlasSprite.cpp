/*
 * Turns a named texture of an atlas into a textured quad in the draw list. Rebuild looks the name
 * up and stores its uv, size and pivot. DrawnQuad combines these with the object's transform for
 * both WorldBounds and Submit, so the two agree. Sprites whose atlases have the same image name
 * share one placeholder material through a weak cache.
 */
#include "platform/render/AtlasSprite.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// The last part of the atlas's image path ("Images/Atlas/ui" -> "ui"): the name the texture
// service loads for a placeholder.
std::string ImageName(const TextureAtlas& atlas) {
    const std::string& path = atlas.ImagePath();
    const auto slash = path.rfind('/');
    // A path that ends in a slash leaves an empty name, and the atlas's own name is used instead.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? atlas.Name() : name;
}

}  // namespace

std::shared_ptr<Material> AtlasSprite::PlaceholderMaterial(const TextureAtlas& atlas) {
    // Weak, so a placeholder material goes once no sprite draws with it; keyed by image name
    // since an atlas is loaded once per run and its name is its identity.
    static std::map<std::string, std::weak_ptr<Material>> materials;
    const std::string name = ImageName(atlas);
    // A new name gets an empty entry here, so lock() gives null just as it does for an expired
    // material, and a fresh one is made below.
    if (auto existing = materials[name].lock()) return existing;
    auto material = std::make_shared<Material>();
    material->name = name;
    material->mainTexture = Texture::Placeholder(name);
    materials[name] = material;
    return material;
}

void AtlasSprite::Set(std::shared_ptr<const TextureAtlas> atlas, std::string textureName) {
    atlas_ = std::move(atlas);
    textureName_ = std::move(textureName);
    Rebuild();
}

void AtlasSprite::Rebuild() {
    // Cleared first so that each early return below leaves the sprite undrawn.
    found_ = false;
    if (!atlas_) return;
    // Only a new image or a missing material gets the placeholder, so a material set through
    // SetSharedMaterial survives a change of texture name.
    if (const std::string image = ImageName(*atlas_); image != materialAtlas_ || !material_) {
        material_ = PlaceholderMaterial(*atlas_);
        materialAtlas_ = image;
    }
    if (textureName_.empty()) return;
    const AtlasTexture* t = atlas_->Find(textureName_);
    if (!t) {
        Log::Error("Atlas " + atlas_->Name() + " has no texture " + textureName_);
        return;
    }
    found_ = true;
    atlas_->Uv(*t, u0_, v0_, u1_, v1_);
    // Replaces any size given through SetSize, so a custom size has to be set after Rebuild.
    size_ = t->size;
    if (!usePivotOffsetOverride_) pivotOffsetOverride_ = t->pivotOffset;
}

Vec2 AtlasSprite::WorldScale() const {
    const Vec3 s = Owner()->LossyScale();
    return {s.x * scale_.x, s.y * scale_.y};
}

void AtlasSprite::SetPivotOffsetOverride(const Vec2& p) {
    pivotOffsetOverride_ = p;
    usePivotOffsetOverride_ = true;
}

Quad AtlasSprite::DrawnQuad() const {
    const Vec2 drawn{size_.x * scale_.x, size_.y * scale_.y};
    return Quad::Around(Owner()->LocalToWorld(), drawn, pivotOffsetOverride_);
}

Bounds AtlasSprite::WorldBounds() const { return DrawnQuad().Box(); }

void AtlasSprite::Submit(DrawList& list) const {
    if (!found_) return;
    const Rgba tint = material_ ? color_ * material_->color : color_;
    // A fully transparent sprite adds no command at all.
    if (tint.a <= 0.0f) return;
    const Quad quad = DrawnQuad();
    const Vec3* p = quad.corners;
    const Rgba8 c = Rgba8::From(tint);
    // The corners follow the order AddQuad asks for, starting at the top-left, so v0_ belongs to
    // the top edge.
    const DrawList::Vertex v[4] = {
        {p[0].x, p[0].y, u0_, v0_, c},
        {p[1].x, p[1].y, u1_, v0_, c},
        {p[2].x, p[2].y, u1_, v1_, c},
        {p[3].x, p[3].y, u0_, v1_, c},
    };
    list.AddQuad(material_ ? material_->mainTexture.get() : nullptr, SortingOrder(), Owner()->Position().z, v);
}

}  // namespace engine
