#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/TextureAtlas.h"

// Small texture atlases for the tooth tests, made in memory.
namespace teethfixture {

using Atlas = std::shared_ptr<const engine::TextureAtlas>;

// One picture of a fixture atlas. Sizes are in art units; ids differ from names so that a mix-up
// of the two shows.
struct Picture {
    std::string name;
    engine::Vec2 size{100.0f, 100.0f};
    engine::Vec2 pivot{0.0f, 0.0f};
};

inline Atlas MakeAtlas(const std::string& atlasName, const std::vector<Picture>& pictures) {
    nlohmann::json textures = nlohmann::json::array();
    int n = 0;
    std::set<std::string> seen;
    for (const Picture& p : pictures) {
        // A picture listed twice (two bones showing one picture) is one texture: an atlas
        // refuses a second texture of one name.
        if (!seen.insert(p.name).second) continue;
        textures.push_back({{"name", p.name},
                            {"id", atlasName + "#" + std::to_string(n++)},
                            {"size", {p.size.x, p.size.y}},
                            {"pivotOffset", {p.pivot.x, p.pivot.y}},
                            {"rect", {0, 0, 4, 4}}});
    }
    const nlohmann::json doc = {{"name", atlasName},
                                {"pixelsPerUnit", 0.25},
                                {"image", "Images/Atlas/" + atlasName},
                                {"imageSize", {64, 64}},
                                {"textures", textures}};
    std::string error;
    auto atlas = engine::TextureAtlas::Parse(doc.dump(), error);
    if (!atlas) throw std::runtime_error(error);
    return atlas;
}

// An atlas of 100 x 100 centred pictures with these names.
inline Atlas MakeNamedAtlas(const std::string& atlasName, const std::vector<std::string>& names) {
    std::vector<Picture> pictures;
    for (const std::string& name : names) pictures.push_back({name});
    return MakeAtlas(atlasName, pictures);
}

}  // namespace teethfixture
