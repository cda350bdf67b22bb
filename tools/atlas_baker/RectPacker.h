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
    // The smallest image whose sides are powers of two no larger than
    // `maxSide` that holds every size with `padding` pixels of its own around
    // it; among images of equal area the squarer, then the wider one wins.
    // Nothing when the sizes do not fit. Deterministic for equal input.
    static std::optional<Packing> Pack(const std::vector<PixelSize>& sizes, int padding, int maxSide);

    // Whether these cells fit into an image of exactly this size.
    static std::optional<std::vector<PixelRect>> PackInto(const std::vector<PixelSize>& sizes, int padding,
                                                          PixelSize image);
};

}  // namespace baker
