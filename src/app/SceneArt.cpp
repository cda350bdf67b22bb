/*
 * Builds a scene's still pictures as objects: atlas sprites, flat bands, and backgrounds widened
 * by mirrored copies. Background calls Sprite and then MirrorSides, which reads the atlas, texture
 * name and width back from the sprite component, so a picture has to be set before it is mirrored.
 * PinToCorner instead attaches a component that keeps re-placing its object from the main camera.
 */
#include "app/SceneArt.h"

#include "platform/core/Component.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"

namespace SceneArt {
namespace {
constexpr int kBandSide = 40;

class CornerPin : public engine::Component {
public:
    engine::Vec2 corner;
    engine::Vec2 inset;

protected:
    void Start() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    // Adds the inset half view to the camera's position, so the object follows a moved, zoomed or
    // reshaped view. With a half height of 5 and an aspect of 1.6, corner (1, -1) and inset (1,
    // 0.5) give 7 right of the camera and 4.5 below it. Its own z stays, and without a camera it
    // keeps its place.
    void Place() {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        const engine::Vec3 at = camera->Owner()->Position();
        const float halfHeight = camera->OrthographicSize();
        const float halfWidth = halfHeight * camera->Aspect();
        const engine::Vec3 here = Owner()->Position();
        Owner()->SetPosition({at.x + corner.x * (halfWidth - inset.x), at.y + corner.y * (halfHeight - inset.y), here.z});
    }
};
}  // namespace

void PinToCorner(engine::GameObject* object, const engine::Vec2& corner, const engine::Vec2& inset) {
    auto* pin = object->AddComponent<CornerPin>();
    pin->corner = corner;
    pin->inset = inset;
}

engine::GameObject* Sprite(const std::string& atlas, const std::string& texture, const engine::Vec3& position,
                           engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(texture, parent);
    o->SetLocalPosition(position);
    auto* sprite = o->AddComponent<engine::AtlasSprite>();
    sprite->Set(engine::TextureAtlas::Load(atlas), texture);
    return o;
}

engine::GameObject* Background(const std::string& atlas, const std::string& texture, const engine::Vec3& position) {
    engine::GameObject* o = Sprite(atlas, texture, position);
    MirrorSides(o);
    return o;
}

void MirrorSides(engine::GameObject* picture) {
    const auto* sprite = picture->GetComponent<engine::AtlasSprite>();
    // A Band has no AtlasSprite, so it gets no copies.
    if (!sprite || !sprite->Atlas()) return;
    const float width = sprite->Size().x;
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrored, the copy's edge is the picture's own edge, so the join never shows.
        engine::GameObject* copy = engine::GameObject::Create(picture->Name() + (side < 0.0f ? "_left" : "_right"), picture);
        // The copies are children, so they move with the picture; a width of 1800 puts their
        // centres at -1800 and 1800.
        copy->SetLocalPosition({side * width, 0.0f, 0.0f});
        auto* mirrored = copy->AddComponent<engine::AtlasSprite>();
        mirrored->Set(sprite->Atlas(), sprite->TextureName());
        mirrored->SetScale({-1.0f, 1.0f});
    }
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
