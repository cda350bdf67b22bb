#pragma once

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

// Small scene pieces for touch tests: a camera at the origin and flat squares.
namespace inputtest {

inline engine::GameObject* MakeCamera() {
    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->SetPosition({0, 0, -100});
    o->AddComponent<engine::Camera>();
    return o;
}

inline engine::GameObject* MakeSquare(const char* name, const engine::Vec3& at, float size) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetPosition(at);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->SetTexture(engine::Texture::Solid(4, 4, 0xFFFFFFFF, name));
    sprite->SetSize({size, size});
    return o;
}

}  // namespace inputtest
