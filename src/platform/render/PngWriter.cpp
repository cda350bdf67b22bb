#include "platform/render/PngWriter.h"

#include <stb_image_write.h>

#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"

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
                      const std::vector<std::uint8_t>& pixels, std::string* why) {
    std::string reason;
    if (Save(path, width, height, channels, pixels, reason)) return true;
    Log::Error("Could not write a PNG to " + path + ": " + reason);
    if (why) *why = reason;
    return false;
}

bool PngWriter::Save(const std::string& path, int width, int height, int channels,
                     const std::vector<std::uint8_t>& pixels, std::string& why) {
    const std::vector<std::uint8_t> png = Encode(width, height, channels, pixels);
    if (png.empty()) {
        why = "the picture for " + path + " could not be encoded";
        return false;
    }
    // The system would end the path at a NUL and write somewhere else.
    if (path.find('\0') != std::string::npos) {
        why = "the path contains NUL";
        return false;
    }
    // The photo is shared from this path while the next one may be taken: a
    // reader sees the old picture or the new one, never half of one.
    FileIo::RemoveStaleTemporaries(path);
    FileIo::Error error;
    if (!FileIo::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error)) {
        why = error.message;
        return false;
    }
    return true;
}

}  // namespace engine
