#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Image.h"

namespace baker {

// RGBA PNG files with straight alpha: written with zlib, read with stb_image.
class PngFile {
public:
    static std::vector<std::uint8_t> Encode(const Image& image);
    // Throws BakeError naming the file when it cannot be read or decoded.
    static Image Read(const std::filesystem::path& file);
};

// Writes next to the target and renames over it, so that a reader (or a build
// interrupted half-way) never sees a half-written file. Creates the folder.
// Throws BakeError naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace baker
