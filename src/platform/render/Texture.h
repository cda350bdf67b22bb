#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture in memory (RGBA, 8 bits a channel, rows top to bottom). The drawing
// backend uploads it on first use and again whenever its version changes.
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
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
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
    std::vector<std::uint8_t> pixels_;
    std::string name_;
    Filter filter_ = Filter::Bilinear;
    std::uint64_t version_ = 1;
};

}  // namespace engine
