// The rig: any text gives a skeleton or a reason naming the file, against the real atlases.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bones/SkeletonLoader.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    const char* dir = std::getenv("GRINWICK_ASSET_DIR");
    engine::Resources::SetRoot(dir ? dir : GRINWICK_DEFAULT_ASSET_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Empties the log before each input, so that lines logged for one input do not pile up over a
    // run of many.
    engine::Log::Clear();
    std::string error;
    const auto rig = engine::SkeletonLoader::Parse(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz.json",
        [](const std::string& name) { return engine::TextureAtlas::Load(name); }, error);
    // Searching backwards from position 0 can only match at the very start, so an empty reason, or
    // one that names the file later in its text, aborts too.
    if (!rig && error.rfind("fuzz.json: ", 0) != 0) std::abort();
    if (rig) {
        // Every reference the rig holds points inside it.
        for (const auto& bone : rig->bones) {
            // A parent's index must be lower than its child's: bone 3 may hang from bone 2, not
            // from 3 or 4, so no chain of parents can loop.
            if (bone.parent >= bone.index) std::abort();
            if (bone.texture.atlas >= static_cast<int>(rig->atlases.size())) std::abort();
        }
        for (const auto& clip : rig->clips) {
            for (const auto& track : clip.tracks) {
                if (track.bone < 0 || track.bone >= static_cast<int>(rig->bones.size())) std::abort();
            }
        }
    }
    return 0;
}
