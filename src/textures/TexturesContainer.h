#pragma once

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

// One entry of the texture cache: a decoded atlas image, the material the first sprite swap
// made for it (shared by every later sprite of that image), and the resource path it was
// loaded from, which is the cache key.
struct TexturesContainer {
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Material> material;  // null until a sprite swap makes one
    std::string name;
};
