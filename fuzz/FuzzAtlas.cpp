// The atlas layout: any text gives a layout or a reason, and a layout's every rectangle lies
// inside its image, so texture coordinates stay between 0 and 1.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto atlas = engine::TextureAtlas::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!atlas) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const engine::AtlasTexture& t : atlas->Textures()) {
        float u0, v0, u1, v1;
        atlas->Uv(t, u0, v0, u1, v1);
        if (!(u0 >= 0 && v0 >= 0 && u1 <= 1 && v1 <= 1 && u0 <= u1 && v0 <= v1)) std::abort();
        if (atlas->Find(t.name) == nullptr || atlas->GetTextureIndex(t.id) < 0) std::abort();
    }
    return 0;
}
