#include "app/SceneArt.h"

#include "platform/render/AtlasSprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"

namespace SceneArt {
namespace {
constexpr int kBandSide = 40;
}  // namespace

engine::GameObject* Sprite(const std::string& atlas, const std::string& texture, const engine::Vec3& position,
                           engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(texture, parent);
    o->SetLocalPosition(position);
    auto* sprite = o->AddComponent<engine::AtlasSprite>();
    sprite->Set(engine::TextureAtlas::Load(atlas), texture);
    return o;
}

engine::GameObject* Band(const std::string& name, const engine::Vec3& centre, const engine::Vec2& size, std::uint32_t rgba,
                         engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->SetLocalPosition(centre);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    // Larger than any placeholder, so the texture service never looks for an atlas image of it.
    sprite->SetTexture(engine::Texture::Solid(kBandSide, kBandSide, rgba, name));
    sprite->SetSize(size);
    return o;
}

}  // namespace SceneArt
