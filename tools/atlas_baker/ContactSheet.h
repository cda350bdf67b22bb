#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "AtlasDescription.h"
#include "Image.h"

namespace baker {

// A review picture of one baked atlas: every texture on a checkerboard, scaled
// down to fit a cell when large, with its pivot marked and its name, size in
// art units and pivot offset underneath.
class ContactSheet {
public:
    // The largest side a texture is drawn at unless asked otherwise, in sheet pixels.
    static constexpr int kDefaultBox = 320;

    // `image` is the atlas's normal or "@2x" image; which one is told by its
    // width against the layout's imageSize. Textures larger than `box` pixels
    // are shrunk to fit; smaller ones are drawn pixel for pixel.
    static void Write(const AtlasDescription& atlas, const Image& image, const std::filesystem::path& file,
                      int box = kDefaultBox);

    // Writes outDir/<atlas>.png for every layout under assetDir/Atlases, or
    // only for the atlases named, from the "@2x" image when there is one.
    // Returns the files written. Throws BakeError naming what is missing.
    static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& assetDir,
                                                       const std::filesystem::path& outDir,
                                                       const std::vector<std::string>& atlasNames,
                                                       int box = kDefaultBox);
};

}  // namespace baker
