#pragma once

#include <optional>
#include <vector>

#include "PixelRect.h"

namespace baker {

struct Packing {
    PixelSize imageSize;
    // One rectangle per input size, in input order: where the texture itself
    // goes. Each owns `padding` more pixels on every side, inside the image and
    // shared with no other rectangle.
    std::vector<PixelRect> rects;
};

// Packs texture rectangles into one image with stb_rect_pack.
class RectPacker {
public:
    // Image sides are multiples of this: rows start on 16-byte boundaries, and
    // a dense scale of 1.5 keeps every side whole.
    static constexpr int kSideStep = 4;

    // The smallest image, with sides in whole steps of kSideStep no larger
    // than `maxSide`, that holds every size with `padding` pixels of its own
    // around it: the cells are packed into each image whose sides are powers
    // of two (the squarer, then the wider first among equal areas), and the
    // image is cut down to what they cover. Nothing when the sizes do not fit.
    // Deterministic for equal input.
    static std::optional<Packing> Pack(const std::vector<PixelSize>& sizes, int padding, int maxSide);

    // Whether these cells fit into an image of exactly this size.
    static std::optional<std::vector<PixelRect>> PackInto(const std::vector<PixelSize>& sizes, int padding,
                                                          PixelSize image);
};

}  // namespace baker
