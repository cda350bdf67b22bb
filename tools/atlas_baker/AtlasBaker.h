#pragma once

#include <filesystem>
#include <string_view>

#include "AtlasDescription.h"

namespace baker {

// Bakes one atlas folder, assets/art/<atlas>/ with its *.svg files and its
// atlas.json, into an asset folder:
//   Images/Atlas/<atlas>.png      the normal image
//   Images/Atlas/<atlas>@2x.png   every texture at twice the pixels, at exactly
//                                 twice the normal rectangle
//   Atlases/<atlas>.json          the layout (AtlasDescription)
class AtlasBaker {
public:
    struct Outputs {
        std::filesystem::path image;
        std::filesystem::path image2x;
        std::filesystem::path layout;
    };
    static Outputs OutputsFor(const std::filesystem::path& assetDir, std::string_view atlasName);

    // The atlas's name: the folder's own name.
    static std::string AtlasName(const std::filesystem::path& atlasFolder);

    // Writes the three files and returns the layout. Renders each texture once
    // per density, on up to `jobs` threads (0: one per usable CPU). Throws
    // BakeError naming the atlas or the file at fault, and then writes nothing.
    static AtlasDescription Bake(const std::filesystem::path& atlasFolder, const std::filesystem::path& assetDir,
                                 unsigned jobs = 0);
};

}  // namespace baker
