/*
 * Builds four-vertex rectangle meshes in one colour, Create standing in x-y and CreateFlat lying
 * in x-z. Both list the corners from the image's top left round to its bottom left, so the same
 * index pattern serves both.
 */
#include "platform/render/Plane.h"

namespace engine {

std::shared_ptr<const Mesh> Plane::Create(const Vec2& size, const Rgba& color) {
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const Rgba8 c = Rgba8::From(color);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {
        {{-hw, hh, 0}, {0, 0}, c},
        {{hw, hh, 0}, {1, 0}, c},
        {{hw, -hh, 0}, {1, 1}, c},
        {{-hw, -hh, 0}, {0, 1}, c},
    };
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

std::shared_ptr<const Mesh> Plane::CreateFlat(const Vec2& size, const Rgba& color) {
    const float hw = size.x * 0.5f, hd = size.y * 0.5f;
    const Rgba8 c = Rgba8::From(color);
    auto mesh = std::make_shared<Mesh>();
    // With a side of 10, u is 0 at x = 5 and 1 at x = -5.
    mesh->vertices = {
        {{hw, 0, hd}, {0, 0}, c},
        {{-hw, 0, hd}, {1, 0}, c},
        {{-hw, 0, -hd}, {1, 1}, c},
        {{hw, 0, -hd}, {0, 1}, c},
    };
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace engine
