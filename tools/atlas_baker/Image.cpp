/*
 * Pixels live in one flat byte array, four bytes each, row after row, and Offset turns every
 * coordinate into an index. Single pixels go through At and Set, while Blit and Extrude copy whole
 * rows with memcpy. Bounds are checked by assert alone, so with NDEBUG defined the caller has to
 * keep coordinates inside the image.
 */
#include "Image.h"

#include <cassert>
#include <cstring>

namespace baker {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {
    assert(width >= 0 && height >= 0);
}

std::size_t Image::Offset(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    // The cast comes first so that the product is computed in std::size_t rather than int. In an
    // image 10 wide, (3, 2) gives (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

Rgba8 Image::At(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 colour) {
    std::uint8_t* p = pixels_.data() + Offset(x, y);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

// Replaces the target's pixels, alpha included; nothing is blended.
void Image::Blit(const Image& source, int x, int y) {
    assert(x >= 0 && y >= 0 && x + source.width_ <= width_ && y + source.height_ <= height_);
    const std::size_t rowBytes = static_cast<std::size_t>(source.width_) * 4;
    for (int row = 0; row < source.height_; ++row) {
        std::memcpy(pixels_.data() + Offset(x, y + row), source.pixels_.data() + row * rowBytes, rowBytes);
    }
}

void Image::Extrude(const PixelRect& rect, int border) {
    if (border <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    assert(rect.x - border >= 0 && rect.y - border >= 0);
    assert(rect.x + rect.width + border <= width_ && rect.y + rect.height + border <= height_);

    // 1. Left and right of every row of the rectangle: repeat its end pixels.
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const Rgba8 left = At(rect.x, y);
        const Rgba8 right = At(rect.x + rect.width - 1, y);
        for (int i = 1; i <= border; ++i) {
            Set(rect.x - i, y, left);
            Set(rect.x + rect.width - 1 + i, y, right);
        }
    }
    // 2. Above and below: repeat the first and last rows, now already widened,
    //    which puts the corner pixels into the corners.
    const int grownX = rect.x - border;
    // A rectangle 10 wide with a border of 2 copies rows of 14 pixels, 56 bytes.
    const std::size_t grownBytes = static_cast<std::size_t>(rect.width + 2 * border) * 4;
    const std::size_t top = Offset(grownX, rect.y);
    const std::size_t bottom = Offset(grownX, rect.y + rect.height - 1);
    for (int i = 1; i <= border; ++i) {
        // i starts at 1, so source and target are different rows and memcpy never sees overlapping
        // ranges.
        std::memcpy(pixels_.data() + Offset(grownX, rect.y - i), pixels_.data() + top, grownBytes);
        std::memcpy(pixels_.data() + Offset(grownX, rect.y + rect.height - 1 + i), pixels_.data() + bottom,
                    grownBytes);
    }
}

}  // namespace baker
