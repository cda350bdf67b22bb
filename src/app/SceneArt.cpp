#include "app/SceneArt.h"

#include "platform/render/AtlasSprite.h"
#include "platform/render/TextureAtlas.h"

namespace SceneArt {

engine::GameObject* Sprite(const std::string& atlas, const std::string& texture, const engine::Vec3& position,
                           engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(texture, parent);
    o->SetLocalPosition(position);
    auto* sprite = o->AddComponent<engine::AtlasSprite>();
    sprite->Set(engine::TextureAtlas::Load(atlas), texture);
    return o;
}

}  // namespace SceneArt
