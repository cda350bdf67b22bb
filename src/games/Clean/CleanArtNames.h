#pragma once

#include <array>

#include "textures/AtlasNames.h"

// The names the clean game asks its atlas and its microbe rigs for.
namespace CleanArtNames {

inline constexpr const char* kAtlas = AtlasNames::kClean;
inline constexpr const char* kGumTop = "clean_gum_top";
inline constexpr const char* kGumBottom = "clean_gum_bottom";
inline constexpr const char* kBrush = "brush";
inline constexpr const char* kBrushPaste = "brush_paste";
inline constexpr const char* kTube = "toothpaste_1_1";
inline constexpr const char* kTubeCap = "toothpaste_cap";
inline constexpr const char* kCover = "tools_cover";
inline constexpr const char* kBubble = "bubble";
inline constexpr const char* kFoam = "foam";
inline constexpr std::array<const char*, 3> kPops{"microbe_pop_1", "microbe_pop_2", "microbe_pop_3"};
// The microbe rigs, one per kind.
inline constexpr std::array<const char*, 3> kMicrobeRigs{"clean_microbe_green", "clean_microbe_purple", "clean_microbe_orange"};

}  // namespace CleanArtNames
