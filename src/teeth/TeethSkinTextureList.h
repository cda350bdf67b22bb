#pragma once

#include <string>
#include <utility>
#include <vector>

#include "teeth/SKIN_INFORMATION_TYPE.h"
#include "textures/AtlasNames.h"

// Every picture the tooth catalogue can ask an atlas for, so that a check over the baked art
// can tell what is missing. Built from the catalogue's own naming operations, so it follows
// them.
class TeethSkinTextureList {
public:
    // The tooth rig's own atlas (AtlasNames::kTeeth).
    static constexpr const char* kTeethAtlas = AtlasNames::kTeeth;

    // The baked atlas a registry entry of that type uses: the member's name ("fruits",
    // "beach_parts"). Empty for `teeth`, `sex` and `emotion`, which the registry never serves.
    static std::string AtlasName(SKIN_INFORMATION_TYPE type);
    // The registry types the catalogue asks for.
    static std::vector<SKIN_INFORMATION_TYPE> RegistryTypes();

    // {atlas, texture} pairs, each once, grouped by atlas: swap sources and targets alike.
    static std::vector<std::pair<std::string, std::string>> GetAllTextures();
};
