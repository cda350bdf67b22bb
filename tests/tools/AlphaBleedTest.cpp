#include <gtest/gtest.h>

#include "AlphaBleed.h"
#include "Image.h"

namespace {

using baker::BleedIntoTransparent;
using baker::Image;
using baker::Rgba8;

TEST(AlphaBleed, TransparentPixelsTakeTheColourOfTheirVisibleNeighbours) {
    // Left half opaque red, one faint blue pixel on the right, the rest clear.
    Image image(9, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            image.Set(x, y, {255, 0, 0, 255});
        }
    }
    image.Set(8, 1, {0, 0, 255, 10});
    const Image before = image;
    BleedIntoTransparent(image);

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 9; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            EXPECT_EQ(image.At(x, y).a, before.At(x, y).a);
            if (before.At(x, y).a != 0) {
                EXPECT_EQ(image.At(x, y), before.At(x, y));
            }
        }
    }
    // Next to the red block: red. Next to the blue pixel: blue. Where both
    // fronts meet, a mix of the two, and nowhere the black a renderer leaves.
    EXPECT_EQ(image.At(3, 0), (Rgba8{255, 0, 0, 0}));
    EXPECT_EQ(image.At(4, 2), (Rgba8{255, 0, 0, 0}));
    EXPECT_EQ(image.At(7, 0), (Rgba8{0, 0, 255, 0}));
    EXPECT_EQ(image.At(6, 2), (Rgba8{0, 0, 255, 0}));
    const Rgba8 middle = image.At(5, 1);
    EXPECT_GT(middle.r, 0);
    EXPECT_GT(middle.b, 0);
}

TEST(AlphaBleed, AnImageWithNothingVisibleStaysAsItIs) {
    Image image(5, 4);
    image.Set(2, 2, {40, 50, 60, 0});
    const Image before = image;
    BleedIntoTransparent(image);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(image.At(x, y), before.At(x, y));
        }
    }
}

}  // namespace
