#pragma once

#include <memory>
#include <string>

#include "platform/core/Rgba.h"
#include "platform/render/Texture.h"

namespace engine {

// What a renderer draws with: a main texture, a shader named as a label and a tint.
// Materials are shared between renderers through shared_ptr, so changing one's
// texture changes every renderer that uses it.
struct Material {
    std::string name;
    std::string shader = "Sprites/Default";
    std::shared_ptr<Texture> mainTexture;
    Rgba color = Rgba::White();
};

}  // namespace engine
