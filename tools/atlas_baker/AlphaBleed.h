#pragma once

#include "Image.h"

namespace baker {

// Gives every fully transparent pixel the colour of the nearest visible pixels
// while keeping its alpha at zero. The game draws with straight alpha, so when
// the GPU filters between an outline pixel and a transparent neighbour it
// blends their colours too: with black neighbours (what a renderer leaves in
// empty space) every edge would get a dark fringe when scaled. Pixels that are
// not fully transparent are never changed. An image with no visible pixel is
// left as it is.
void BleedIntoTransparent(Image& image);

}  // namespace baker
