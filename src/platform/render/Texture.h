#pragma once

#include <cstdint>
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

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

    // Decodes PNG (or any image stb reads) bytes; null when they are not an image, one larger
    // than kMaxSide on a side, or one whose size its bytes could not hold packed at
    // kMaxPackingRatio (both refused from the header, before any decoding).
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, std::string name);
    // The same, with what is wrong in words when it gives null.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, std::string name, std::string& error);
    // The largest picture side decoded: twice the largest atlas the baker makes.
    static constexpr int kMaxSide = 16384;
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
    void SetFilter(Filter filter) { filter_ = filter; ++version_; }
    // Width x Height x 4 bytes; decoded again from the source when they were let go. Empty only
    // when that fails (logged).
    std::span<const std::uint8_t> Pixels() const;
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // The resource the pixels came from, so they need not stay in memory after an upload.
    void SetSource(std::string resourcePath) { source_ = std::move(resourcePath); }
    const std::string& Source() const { return source_; }
    // Called by the backend once the pixels are on the graphics side: lets go of them when
    // they can be read again from the source.
    void PixelsUploaded() const;
    // Whether the CPU copy is in memory now (false after an upload let it go).
    bool HoldsPixels() const { return decoded_ != nullptr || !pixels_.empty(); }
    std::uint64_t Version() const { return version_; }

    // Backend state, owned here so it goes with the texture.
    struct BackendData {
        virtual ~BackendData() = default;
        std::uint64_t version = 0;
    };
    mutable std::unique_ptr<BackendData> backend;

private:
    int width_;
    int height_;
    struct DecoderFree {
        void operator()(std::uint8_t* data) const;
    };
    // Decode leaves the decoder's own buffer here rather than copying it; pictures made in
    // memory use pixels_. At most one of the two holds the picture.
    mutable std::unique_ptr<std::uint8_t, DecoderFree> decoded_;
    mutable std::vector<std::uint8_t> pixels_;
    std::string source_;
    std::string name_;
    Filter filter_ = Filter::Bilinear;
    std::uint64_t version_ = 1;
};

}  // namespace engine
