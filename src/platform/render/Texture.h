#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture in memory (RGBA, 8 bits a channel, rows top to bottom). The drawing
// backend uploads it on first use and again whenever its version changes.
// A picture read from a resource (SetSource) lets go of its pixels once uploaded: the graphics
// driver holds them from then on, and a reader of Pixels() (or a later upload) has them decoded
// again from the resource. A picture made in memory keeps its pixels.
class Texture {
public:
    enum class Filter { Point, Bilinear };

private:
    struct DecoderFree {
        void operator()(std::uint8_t* data) const;
    };

public:
    // Pixels straight from the decoder, not yet a texture: what a worker thread makes, as decoding
    // touches nothing shared. Null pixels when the bytes were no picture.
    struct Decoded {
        int width = 0;
        int height = 0;
        std::unique_ptr<std::uint8_t, DecoderFree> pixels;
    };

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

    // Decodes PNG (or any image stb reads) bytes; null when they are not an image, one larger
    // than kMaxSide on a side, or one whose size its bytes could not hold packed at
    // kMaxPackingRatio (both refused from the header, before any decoding).
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, std::string name);
    // The same, with what is wrong in words when it gives null.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, std::string name, std::string& error);
    // The same checks and decoding, on any thread; `error` says what is wrong when the pixels are null.
    static Decoded DecodePixels(const std::vector<std::uint8_t>& bytes, std::string& error);
    // A texture taking the decoded pixels as its storage; null for null pixels.
    static std::shared_ptr<Texture> FromDecoded(Decoded decoded, std::string name);
    // The picture at a resource path, named `name`, its source set: the pixels a worker decoded
    // for it ahead (PictureStore) when there are any, else read and decoded now. Null with `error`.
    static std::shared_ptr<Texture> FromResource(const std::string& path, std::string name, std::string& error);
    // The game's cache of resource pictures, when it has one: the engine's own loaders of atlas
    // images (particles, bone animations) go through it, so a picture two of them show is one
    // texture, decoded once (or ahead, on the worker). It returns null for a picture it refused.
    using SharedLoader = std::function<std::shared_ptr<Texture>(const std::string& path)>;
    static void SetSharedLoader(SharedLoader loader);
    static bool HasSharedLoader();
    // The picture at `path` from the shared loader when one is set, else FromResource. A path the
    // assets do not hold gives null and kMissingResource without asking the loader.
    static std::shared_ptr<Texture> LoadShared(const std::string& path, std::string name, std::string& error);
    // Resource pictures decoded on the calling thread so far (not ahead by a worker): what a
    // scene's load ahead should bring to none.
    static long long ResourceDecodesNow();
    // FromResource's error for a path the assets do not hold.
    static constexpr const char* kMissingResource = "the resource is missing";
    // The largest picture side decoded: twice the largest atlas the baker makes (4096), so the
    // most a header can make us spend is 256 MiB of pixels, never the gigabytes a made-up one claims.
    static constexpr int kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPackingRatio = 1100;
    // A flat colour, for tests and simple shapes.
    static std::shared_ptr<Texture> Solid(int width, int height, std::uint32_t rgba, std::string name);
    // What scene builders draw with until the texture service swaps the real atlas image in:
    // kPlaceholderSide pixels square, named after the atlas image it stands for ("ui"), so the
    // service knows what to load. A flat, opaque colour that shows up if the image never comes.
    static std::shared_ptr<Texture> Placeholder(std::string atlasName);
    static constexpr int kPlaceholderSide = 4;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Filter GetFilter() const { return filter_; }
    // A new filter changes the version, not the pixels: the backend sets it without uploading again.
    void SetFilter(Filter filter) { filter_ = filter; ++version_; }
    // Width x Height x 4 bytes; decoded again from the source when they were let go. Empty only
    // when that fails (logged).
    std::span<const std::uint8_t> Pixels() const;
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // The decoder's pixels of `resourcePath` in place of the current ones (a finer copy of the same
    // picture replacing its stand-in); they may differ in size.
    void TakePixels(Decoded decoded, std::string resourcePath);
    // The resource the pixels came from, so they need not stay in memory after an upload.
    void SetSource(std::string resourcePath) { source_ = std::move(resourcePath); }
    const std::string& Source() const { return source_; }
    // Called by the backend once the pixels are on the graphics side: lets go of them when
    // they can be read again from the source.
    void PixelsUploaded() const;
    // Whether the CPU copy is in memory now (false after an upload let it go).
    bool HoldsPixels() const { return decoded_ != nullptr || !pixels_.empty(); }
    // Whether the picture is in memory anywhere: its CPU pixels or the graphics driver's copy.
    bool HasStorage() const { return HoldsPixels() || backend != nullptr; }
    // A picture read from a resource lets go of both copies while nothing draws it; the texture
    // itself stays (materials and caches keep pointing at it), and its pixels are read again
    // (PictureStore first) when it is drawn or read next. A picture made in memory keeps its own.
    void ReleaseStorage();
    std::uint64_t Version() const { return version_; }
    // Changes only when the pixels do (SetPixels): what makes an upload necessary again.
    std::uint64_t PixelsVersion() const { return pixelsVersion_; }

    // Backend state, owned here so it goes with the texture.
    struct BackendData {
        virtual ~BackendData() = default;
        std::uint64_t version = 0;
        std::uint64_t pixelsVersion = 0;
    };
    mutable std::unique_ptr<BackendData> backend;

private:
    int width_;
    int height_;
    // Decode leaves the decoder's own buffer here rather than copying it; pictures made in
    // memory use pixels_. At most one of the two holds the picture.
    mutable std::unique_ptr<std::uint8_t, DecoderFree> decoded_;
    mutable std::vector<std::uint8_t> pixels_;
    std::string source_;
    std::string name_;
    Filter filter_ = Filter::Bilinear;
    std::uint64_t version_ = 1;
    std::uint64_t pixelsVersion_ = 1;
};

}  // namespace engine
