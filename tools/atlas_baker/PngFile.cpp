#include "PngFile.h"

#include <cstring>
#include <fstream>
#include <stb_image.h>
#include <stb_image_write.h>
#include <system_error>
#include <unistd.h>

#include "BakeError.h"

namespace baker {

namespace {

// stb's deflate is most of a bake's time for large atlases. Trying all five row
// filters costs a third more time for 2 % smaller files, and its higher levels
// little more; measured on the ui atlas. These are globals of the library, so
// they are set once, before any thread encodes.
void TuneEncoder() {
    static const bool tuned = [] {
        stbi_write_png_compression_level = 5;
        stbi_write_force_png_filter = 4;  // Paeth on every row
        return true;
    }();
    (void)tuned;
}

}  // namespace

std::vector<std::uint8_t> PngFile::Encode(const Image& image) {
    TuneEncoder();
    std::vector<std::uint8_t> bytes;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), begin, begin + size);
    };
    if (!stbi_write_png_to_func(append, &bytes, image.Width(), image.Height(), 4, image.Data(), image.Width() * 4)) {
        throw BakeError("cannot encode a " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                        " PNG image");
    }
    return bytes;
}

Image PngFile::Read(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        throw BakeError(file.string() + ": cannot read the PNG image (" + stbi_failure_reason() + ")");
    }
    Image image(width, height);
    std::memcpy(image.Data(), pixels, static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            throw BakeError(file.parent_path().string() + ": cannot create the folder (" + error.message() + ")");
        }
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw BakeError(file.string() + ": cannot write the file");
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw BakeError(file.string() + ": cannot replace the file (" + reason + ")");
    }
}

}  // namespace baker
