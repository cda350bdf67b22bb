#include "platform/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/render/PictureStore.h"
#include "platform/storage/Resources.h"

namespace engine {

namespace {

// A PNG's chunks walked from the signature: each must lie inside the file, and the image data
// must not come in an empty chunk. The system's decoder copies through a null buffer on an empty
// first image-data chunk (undefined behaviour the fuzzer found); no encoder the game meets writes
// one, so such a file is refused. It also sets memory aside for an image-data chunk's claimed
// length before it reads the chunk (the fuzzer's 83-byte file claimed 1.1 GB and got 2 GB), so an
// image-data chunk that runs past the end of the file, which could never decode, is refused first.
// Files that are not PNG pass untouched. Empty when acceptable.
std::string PngChunkFault(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return {};
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
        const bool imageData = bytes[at + 4] == 'I' && bytes[at + 5] == 'D' && bytes[at + 6] == 'A' && bytes[at + 7] == 'T';
        const bool end = bytes[at + 4] == 'I' && bytes[at + 5] == 'E' && bytes[at + 6] == 'N' && bytes[at + 7] == 'D';
        if (imageData && length == 0) return "an empty image-data chunk at byte " + std::to_string(at);
        if (end) return {};
        const std::uint64_t next = static_cast<std::uint64_t>(at) + 12u + length;
        if (next > bytes.size() && imageData) {
            return "an image-data chunk at byte " + std::to_string(at) + " claims " + std::to_string(length) +
                   " bytes, past the end of the file (" + std::to_string(bytes.size()) + " bytes)";
        }
        if (next > bytes.size()) return {};  // cut short: the decoder says so in its own words
        at = static_cast<std::size_t>(next);
    }
    return {};
}

// A JPEG's Huffman tables, found as the system's decoder finds its markers (fill bytes and junk
// between segments skipped, each segment skipped by its length): a table may list at most 256
// codes. The decoder takes the sixteen counts as they come and writes that many code lengths and
// values into arrays of 257 and 256 (a fuzzed file listed thousands and wrote past them), so such a
// file is refused first. Files that are not JPEG pass untouched. Empty when acceptable.
std::string JpegHuffmanFault(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 0;
    auto marker = [&]() -> int {  // the next marker's code, or -1 at the end
        while (at < bytes.size()) {
            if (bytes[at++] != 0xFF) continue;
            while (at < bytes.size() && bytes[at] == 0xFF) ++at;
            if (at < bytes.size()) return bytes[at++];
        }
        return -1;
    };
    if (bytes.size() < 2 || bytes[0] != 0xFF || marker() != 0xD8) return {};
    for (int m = marker(); m >= 0; m = marker()) {
        // Markers without a length: stuffing in the coded data, restarts, the start and the end.
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD9)) continue;
        if (at + 2 > bytes.size()) return {};
        const std::size_t segment = at;
        const std::size_t length = (std::size_t{bytes[at]} << 8) | bytes[at + 1];
        if (m == 0xC4) {
            std::size_t table = at + 2;
            long left = static_cast<long>(length) - 2;
            // The decoder reads zeros past the end of the file, so a table may end there.
            while (left > 0 && table < bytes.size()) {
                std::size_t codes = 0;
                for (std::size_t i = 1; i <= 16 && table + i < bytes.size(); ++i) codes += bytes[table + i];
                if (codes > 256) {
                    return "a Huffman table at byte " + std::to_string(table) + " lists " + std::to_string(codes) +
                           " codes, more than 256";
                }
                left -= static_cast<long>(17 + codes);
                table += 17 + codes;
            }
        }
        at = segment + length;
    }
    return {};
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes, std::string name) {
    std::string error;
    return Decode(bytes, std::move(name), error);
}

Texture::Decoded Texture::DecodePixels(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return {};
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the file is too large to be a picture";
        return {};
    }
    const int length = static_cast<int>(bytes.size());
    // The system's decoder reads a JPEG's Huffman tables even to tell its size, so the faults it
    // cannot survive are looked for before anything of it runs.
    std::string fault = PngChunkFault(bytes);
    if (fault.empty()) fault = JpegHuffmanFault(bytes);
    if (!fault.empty()) {
        error = "the picture cannot be decoded (" + fault + ")";
        return {};
    }
    int w = 0, h = 0, channels = 0;
    // The header first: a picture claiming a huge size is refused before any memory goes to it.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a picture (") + (reason ? reason : "unknown format") + ")";
        return {};
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is beyond " +
                std::to_string(kMaxSide) + " on a side";
        return {};
    }
    // No format the decoder reads packs more than about a thousand to one (zlib's limit is
    // 1032:1), so a header claiming more pixels than that is a bomb: refused before the
    // decoder spends seconds filling memory with it.
    const auto rawBytes = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4u;
    if (rawBytes > kMaxPackingRatio * bytes.size() + (1u << 20)) {
        error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels cannot come out of " +
                std::to_string(bytes.size()) + " bytes";
        return {};
    }
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = std::string("the picture cannot be decoded (") + (reason ? reason : "unknown fault") + ")";
        return {};
    }
    Decoded decoded;
    decoded.width = w;
    decoded.height = h;
    decoded.pixels.reset(data);
    return decoded;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes, std::string name, std::string& error) {
    return FromDecoded(DecodePixels(bytes, error), std::move(name));
}

std::shared_ptr<Texture> Texture::FromDecoded(Decoded decoded, std::string name) {
    if (!decoded.pixels) return nullptr;
    // The decoder's buffer becomes the texture's storage: a 2048 x 2048 atlas is 16 MB, never
    // worth a second copy.
    auto texture = std::make_shared<Texture>(decoded.width, decoded.height, std::vector<std::uint8_t>{}, std::move(name));
    texture->decoded_ = std::move(decoded.pixels);
    return texture;
}

namespace {
long long gResourceDecodesNow = 0;
Texture::SharedLoader& SharedLoaderSlot() {
    static Texture::SharedLoader loader;
    return loader;
}
}  // namespace

void Texture::SetSharedLoader(SharedLoader loader) { SharedLoaderSlot() = std::move(loader); }
bool Texture::HasSharedLoader() { return static_cast<bool>(SharedLoaderSlot()); }

std::shared_ptr<Texture> Texture::LoadShared(const std::string& path, std::string name, std::string& error) {
    const SharedLoader& loader = SharedLoaderSlot();
    if (!loader) return FromResource(path, std::move(name), error);
    if (!Resources::Exists(path)) {
        error = kMissingResource;
        return nullptr;
    }
    auto texture = loader(path);
    if (!texture) error = "the picture was refused";
    return texture;
}

long long Texture::ResourceDecodesNow() { return gResourceDecodesNow; }

std::shared_ptr<Texture> Texture::FromResource(const std::string& path, std::string name, std::string& error) {
    if (auto standIn = PictureStore::StandInIfRunning(path, name)) return standIn;
    std::shared_ptr<Texture> texture;
    if (auto ahead = PictureStore::TakeIfRunning(path)) {
        error = ahead->error;
        texture = FromDecoded(std::move(ahead->picture), std::move(name));
    } else {
        const auto bytes = Resources::LoadBytes(path);
        if (!bytes) {
            error = kMissingResource;
            return nullptr;
        }
        ++gResourceDecodesNow;
        texture = Decode(*bytes, std::move(name), error);
    }
    if (texture) texture->SetSource(path);
    return texture;
}

void Texture::DecoderFree::operator()(std::uint8_t* data) const { stbi_image_free(data); }

std::span<const std::uint8_t> Texture::Pixels() const {
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    if (!HoldsPixels() && !source_.empty() && size > 0) {
        std::string error;
        std::shared_ptr<Texture> again = FromResource(source_, name_, error);
        if (again && again->width_ == width_ && again->height_ == height_) {
            decoded_ = std::move(again->decoded_);
        } else {
            Log::Error("Create Error texture " + source_ + ": " +
                       (again ? std::string("its size changed since it was first read") : error));
            return {};
        }
    }
    if (decoded_) return {decoded_.get(), size};
    return pixels_;
}

void Texture::ReleaseStorage() {
    if (source_.empty()) return;
    decoded_.reset();
    pixels_ = {};
    backend.reset();  // the driver's copy goes with its backend data
}

void Texture::PixelsUploaded() const {
    if (source_.empty()) return;
    decoded_.reset();
    pixels_ = {};
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint32_t rgba, std::string name) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Placeholder(std::string atlasName) {
    return Solid(kPlaceholderSide, kPlaceholderSide, 0xD8C8E0FF, std::move(atlasName));
}

void Texture::TakePixels(Decoded decoded, std::string resourcePath) {
    if (!decoded.pixels) return;
    width_ = decoded.width;
    height_ = decoded.height;
    decoded_ = std::move(decoded.pixels);
    pixels_ = {};
    source_ = std::move(resourcePath);
    ++version_;
    ++pixelsVersion_;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    decoded_.reset();
    source_.clear();  // made in memory now: nothing to read them back from
    pixels_ = std::move(rgba);
    ++version_;
    ++pixelsVersion_;
}

}  // namespace engine
