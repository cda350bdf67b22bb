#pragma once

#include <memory>
#include <string>

#include "platform/render/TextureAtlas.h"
#include "teeth/SKIN_INFORMATION_TYPE.h"

// One entry of the atlas registry, filled in by the scene that builds the registry.
struct Teeth_Skin_Struct {
    std::string name;  // a label for people reading the scene; nothing reads it
    SKIN_INFORMATION_TYPE skinType = SKIN_INFORMATION_TYPE::teeth;
    std::shared_ptr<const engine::TextureAtlas> skinAtlas;
};
