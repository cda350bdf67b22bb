// Pictures: any bytes give a picture of a sane size with all its pixels, or a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto texture = engine::Texture::Decode(std::vector<std::uint8_t>(data, data + size), "fuzz", error);
    if (!texture) {
        if (error.empty()) std::abort();
        return 0;
    }
    const auto w = static_cast<std::size_t>(texture->Width()), h = static_cast<std::size_t>(texture->Height());
    if (w == 0 || h == 0 || w > engine::Texture::kMaxSide || h > engine::Texture::kMaxSide) std::abort();
    if (texture->Pixels().size() != w * h * 4) std::abort();
    return 0;
}
