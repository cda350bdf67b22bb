/*
 * Turns an Image into PNG bytes in memory, decodes PNG files back into an Image, and puts bytes on
 * disk through a temporary file and a rename. Encoding filters the rows, compresses them together
 * with zlib and wraps the result in length-prefixed, checksummed chunks. It touches no disk, so
 * the caller hands the bytes to the atomic writer itself. No state is kept between calls.
 */
#include "PngFile.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stb_image.h>
#include <system_error>
#include <unistd.h>
#include <zlib.h>

#include "BakeError.h"

namespace baker {

namespace {

// zlib's deflate, where stb's own encoder spent a fifth of a bake: at this level
// it is several times faster and its files no larger. Every row is filtered with
// Paeth, which suits these smooth pictures best (trying all five filters per row
// costs a third more time for 2 % smaller files).
constexpr int kDeflateLevel = 4;

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours: whichever lies
// closest to a + b - c. For 10, 20, 12 the estimate is 18, the distances are 8, 2 and 6, and b
// wins. Ties go to a, then b; decoders repeat the same choice, so the order must stay.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Most significant byte first, as PNG stores its integers: 300 becomes 00 00 01 2C.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size) {
    Put32(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    Put32(out, static_cast<std::uint32_t>(
                   crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> PngFile::Encode(const Image& image) {
    const std::size_t width = static_cast<std::size_t>(image.Width());
    const std::size_t height = static_cast<std::size_t>(image.Height());
    const std::size_t stride = width * 4;
    const std::uint8_t* pixels = image.Data();
    // One byte more per row for the filter type: a 3 x 2 image has a stride of 12 and needs 26
    // bytes.
    std::vector<std::uint8_t> filtered((stride + 1) * height);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + y * stride;
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        std::uint8_t* out = filtered.data() + y * (stride + 1);
        out[0] = 4;
        for (std::size_t x = 0; x < stride; ++x) {
            // Four bytes back is the same channel of the pixel to the left. Neighbours outside the
            // image count as 0, and all are read from the unfiltered pixels.
            const int a = x >= 4 ? row[x - 4] : 0;
            const int b = up ? up[x] : 0;
            const int c = up && x >= 4 ? up[x - 4] : 0;
            // The difference wraps modulo 256: 5 - 250 is stored as 11, and a decoder gets 5 back
            // from 250 + 11.
            out[1 + x] = static_cast<std::uint8_t>(row[x] - Paeth(a, b, c));
        }
    }
    // Starts as the worst-case size, so the buffer suffices; compress2 then replaces it with the
    // real length, which is what IDAT must use instead of packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), kDeflateLevel) !=
        Z_OK) {
        throw BakeError("cannot encode a " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                        " PNG image");
    }

    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, one filter byte a row, not interlaced
    Chunk(bytes, "IHDR", header.data(), header.size());
    Chunk(bytes, "IDAT", packed.data(), packedSize);
    Chunk(bytes, "IEND", nullptr, 0);
    return bytes;
}

Image PngFile::Read(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count on four bytes
    // a pixel.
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
    // The process id keeps bakers running side by side from sharing a temporary file.
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late failure such as a full disk shows in the check
        // below, as does a failed open.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw BakeError(file.string() + ": cannot write the file");
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Kept before the clean-up, which overwrites the error code.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw BakeError(file.string() + ": cannot replace the file (" + reason + ")");
    }
}

}  // namespace baker
