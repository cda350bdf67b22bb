#include "platform/render/PngWriter.h"

#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * channels) return out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* p = static_cast<const std::uint8_t*>(data);
            bytes->insert(bytes->end(), p, p + size);
        },
        &out, width, height, channels, pixels.data(), width * channels);
    return out;
}

bool PngWriter::Write(const std::string& path, int width, int height, int channels,
                      const std::vector<std::uint8_t>& pixels) {
    const std::vector<std::uint8_t> png = Encode(width, height, channels, pixels);
    if (png.empty()) {
        Log::Error("Could not encode a PNG for " + path);
        return false;
    }
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!file) {
            Log::Error("Could not write " + path);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("Could not write " + path + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
