#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/bones/SkeletonData.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/render/TextureAtlas.h"

namespace enginetest {

// The build's baked asset folder, as the tests are told it.
inline std::filesystem::path BakedAssetDir() {
    const char* dir = std::getenv("GRINWICK_ASSET_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}

inline std::string ReadBakedText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A baked atlas's layout ("Atlases/<name>.json"); null with `error` set when it is missing or bad.
inline std::shared_ptr<const engine::TextureAtlas> LoadBakedAtlas(const std::string& name, std::string& error) {
    const std::filesystem::path file = BakedAssetDir() / "Atlases" / (name + ".json");
    if (!std::filesystem::exists(file)) {
        error = file.string() + " is missing (build the assets target)";
        return nullptr;
    }
    return engine::TextureAtlas::Parse(ReadBakedText(file), error);
}

// A baked rig ("Rigs/<name>.json") read with the baked atlas layouts, the way the game reads it,
// but apart from the loader's per-run cache. Null with `error` set when it is missing or bad.
inline std::shared_ptr<const engine::SkeletonData> LoadBakedRig(const std::string& name, std::string& error) {
    const std::filesystem::path file = BakedAssetDir() / "Rigs" / (name + ".json");
    if (!std::filesystem::exists(file)) {
        error = file.string() + " is missing (build the assets target)";
        return nullptr;
    }
    auto atlases = [](const std::string& atlas) -> std::shared_ptr<const engine::TextureAtlas> {
        std::string atlasError;
        return LoadBakedAtlas(atlas, atlasError);
    };
    return engine::SkeletonLoader::Parse(ReadBakedText(file), file.filename().string(), atlases, error);
}

}  // namespace enginetest
