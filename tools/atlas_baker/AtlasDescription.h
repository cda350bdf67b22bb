#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PivotOffset.h"
#include "PixelRect.h"

namespace baker {

struct AtlasTextureEntry {
    std::string name;
    std::string id;
    // In art units: the SVG's viewBox size.
    Vec2d size;
    Vec2d pivotOffset;
    // In pixels of the normal image, origin top-left; the "@2x" rectangle is
    // exactly denseScale times this.
    PixelRect rect;
};

// The layout file the game reads for one atlas, Atlases/<name>.json:
//   {"name": "ui", "pixelsPerUnit": 1.0, "image": "Images/Atlas/ui",
//    "imageSize": [1024, 1024],
//    "textures": [{"name": "button_home", "id": "5f3a9c1e", "size": [160.0, 160.0],
//                  "pivotOffset": [0.0, 0.0], "rect": [x, y, w, h]}, ...]}
// imageSize is the normal image's; textures are sorted by name. An atlas whose
// "@2x" image is not twice the normal one says by how much: "denseScale": 1.5
// after imageSize (left out when it is 2).
struct AtlasDescription {
    std::string name;
    double pixelsPerUnit = 0.0;
    // The resource path of the normal image; the "@2x" one adds that suffix.
    std::string image;
    PixelSize imageSize;
    double denseScale = 2.0;
    std::vector<AtlasTextureEntry> textures;

    // One texture a line, so that a change of layout reads well in a diff.
    std::string ToJson() const;
    // Throws BakeError naming `source` when the text is not a layout file.
    static AtlasDescription FromJson(std::string_view text, std::string_view source);
};

}  // namespace baker
