#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bones/SkeletonData.h"

namespace engine {

// Reads rig files (JSON; the format is described in assets/rigs/README.md).
// Bad data never crashes: it yields null and one message that names the file and
// the fault, e.g. `intro_mouth.json: clip "Open", bone "Jaw": unknown bone`.
class SkeletonLoader {
public:
    // Finds an atlas by name; null when there is none.
    using AtlasSource = std::function<std::shared_ptr<const TextureAtlas>(const std::string& name)>;

    // Parses rig text; `file` is how messages name it. On failure returns null with `error` set.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& file,
                                                     const AtlasSource& atlases, std::string& error);

    // The rig "Rigs/<name>" from the resources, its atlases through TextureAtlas::Load.
    // Loaded once per run and shared; null (and an error line) when missing or bad.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);
};

}  // namespace engine
