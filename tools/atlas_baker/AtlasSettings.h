#pragma once

#include <filesystem>

namespace baker {

// An atlas folder's atlas.json, for example
//   {"pixelsPerUnit": 1.0, "maxSize": 4096, "padding": 2}
// pixelsPerUnit: pixels of the normal image per art unit (the "@2x" image has
//   twice as many); required, positive.
// maxSize: the largest side the "@2x" image may have; optional, 4096.
// padding: pixels of the normal image around each texture, filled with copies
//   of its edge; optional, 2 (the "@2x" image has twice as many).
struct AtlasSettings {
    double pixelsPerUnit = 0.0;
    int maxSize = 4096;
    int padding = 2;

    // Throws BakeError naming the file when it is missing, is not JSON, has an
    // unknown key (a typo would silently fall back to a default) or a bad value.
    static AtlasSettings Load(const std::filesystem::path& file);
};

}  // namespace baker
