#pragma once

#include <cstdint>
#include <vector>

#include "PixelRect.h"

namespace baker {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba8&) const = default;
};

// An RGBA image, 8 bits per channel, straight (not premultiplied) alpha, rows
// top to bottom without gaps. A new image is fully transparent black.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 colour);

    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }

    // Copies the whole of `source` with its top-left corner at (x, y). The
    // source must lie inside this image.
    void Blit(const Image& source, int x, int y);

    // Fills the `border` pixels around `rect` with copies of the rectangle's
    // nearest edge pixel (the corner pixel in the corners), so that filtering
    // at the texture's edge samples the texture's own colours and never a
    // neighbour's. The grown rectangle must lie inside this image. Only pixels
    // of the grown rectangle are written, which lets several threads extrude
    // disjoint cells of one image at once.
    void Extrude(const PixelRect& rect, int border);

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace baker
