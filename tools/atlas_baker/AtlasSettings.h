#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace baker {

// An atlas folder's atlas.json, for example
//   {"pixelsPerUnit": 1.0, "maxSize": 4096, "padding": 2}
// pixelsPerUnit: pixels of the normal image per art unit (the "@2x" image has
//   twice as many); required, positive.
// maxSize: the largest side the "@2x" image may have; optional, 4096.
// padding: pixels of the normal image around each texture, filled with copies
//   of its edge; optional, 2 (the "@2x" image has twice as many).
// edgeToEdge: names of the textures whose pictures are meant to run to their
//   border (a tiling strip, a full-screen background); optional, none. Every
//   other picture must keep its border transparent: an opaque pixel there is a
//   shape cut off by its frame, and the bake refuses it.
// denseScale: pixels of the "@2x" image per pixel of the normal one; optional, 2.
//   A picture that a dense screen shows at less than twice the normal density
//   (a background: 1080 screen pixels for 768 units) needs no more, and 1.5
//   holds a little over half the memory of 2. From above 1 to 2; the layout
//   scaled by it must land on whole pixels, or the bake refuses it.
// from: pictures of other atlases baked into this one as well, by the folder
//   name of each atlas beside it and a list of name patterns ("pirat_*", as a
//   shell matches them), e.g. {"suits": ["pirat_*"], "fruits": ["apple"]}; optional.
//   A scene that shows a few pictures of many atlases (the menu's cards) then
//   holds one small atlas instead of all of theirs. A pattern that matches no
//   picture stops the bake, so a renamed picture cannot drop out unseen.
struct AtlasSettings {
    double pixelsPerUnit = 0.0;
    int maxSize = 4096;
    int padding = 2;
    double denseScale = 2.0;
    std::vector<std::string> edgeToEdge;
    std::vector<std::pair<std::string, std::vector<std::string>>> from;

    bool IsEdgeToEdge(const std::string& texture) const;

    // Throws BakeError naming the file when it is missing, is not JSON, has an
    // unknown key (a typo would silently fall back to a default) or a bad value.
    static AtlasSettings Load(const std::filesystem::path& file);
};

}  // namespace baker
