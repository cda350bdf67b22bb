// rig_checker: reads rig files the way the game does, against the baked atlas layouts,
// and copies each good one into the asset folder. A rig with a fault (an unknown bone,
// a picture its atlas lacks, a malformed number, a name that is not its file's) stops
// the build with the file and the fault.
//
//   rig_checker <baked asset dir> <rig.json>...
//   writes <baked asset dir>/Rigs/<rig>.json
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/bones/SkeletonLoader.h"
#include "platform/render/TextureAtlas.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Writes through a temporary file and a rename, so a stopped build leaves no half-copied rig.
bool WriteFile(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out) return false;
    }
    fs::rename(temporary, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rig_checker <baked asset dir> <rig.json>...\n");
        return 2;
    }
    const fs::path assets = argv[1];
    std::map<std::string, std::shared_ptr<const engine::TextureAtlas>> atlases;
    std::string atlasError;
    auto source = [&](const std::string& name) -> std::shared_ptr<const engine::TextureAtlas> {
        if (auto it = atlases.find(name); it != atlases.end()) return it->second;
        std::string text;
        std::shared_ptr<const engine::TextureAtlas> atlas;
        if (ReadFile(assets / "Atlases" / (name + ".json"), text)) atlas = engine::TextureAtlas::Parse(text, atlasError);
        atlases[name] = atlas;
        return atlas;
    };

    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const fs::path rig = argv[i];
        const std::string file = rig.filename().string();
        std::string text;
        if (!ReadFile(rig, text)) {
            std::fprintf(stderr, "%s: cannot be read\n", rig.string().c_str());
            ++failures;
            continue;
        }
        std::string error;
        const auto data = engine::SkeletonLoader::Parse(text, rig.string(), source, error);
        if (!data) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
        }
        if (data->name != rig.stem().string()) {
            std::fprintf(stderr, "%s: the rig is named \"%s\"; it must be named after its file, \"%s\"\n",
                         rig.string().c_str(), data->name.c_str(), rig.stem().string().c_str());
            ++failures;
            continue;
        }
        if (!WriteFile(assets / "Rigs" / file, text)) {
            std::fprintf(stderr, "%s: cannot write %s\n", rig.string().c_str(), (assets / "Rigs" / file).string().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
