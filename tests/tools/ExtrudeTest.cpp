/*
 * Checks that growing a blitted rectangle by a border copies its edge pixels outwards and touches
 * nothing else. The main test fills an image with one background colour, blits a texture whose
 * pixels all differ, extrudes it, then compares each image pixel with a value computed separately
 * by clamping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"

namespace {

using baker::Image;
using baker::PixelRect;
using baker::Rgba8;

constexpr Rgba8 kUntouched{1, 2, 3, 4};

// A colour that tells apart every pixel of a small picture.
Rgba8 Distinct(int x, int y) {
    // Red alone gives x and green alone gives y, so a copy from the wrong column or row shows.
    // Alpha starts at 200, which keeps these colours distinct from kUntouched.
    return {static_cast<std::uint8_t>(10 + x * 7), static_cast<std::uint8_t>(20 + y * 11),
            static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(200 + x + y)};
}

struct ExtrudeCase {
    std::string name;
    int imageWidth;
    int imageHeight;
    PixelRect rect;
    int border;
};

TEST(Extrude, PaddingRepeatsTheNearestEdgePixelAndNothingElseChanges) {
    // With border 3 the grown rectangle is exactly the image: 3 - 3 = 0, 3 + 5 + 3 = 11 and 3 + 4
    // + 3 = 10.
    const std::vector<ExtrudeCase> cases = {
        {"border 1", 12, 10, {3, 3, 5, 4}, 1},
        {"border 2", 12, 10, {3, 3, 5, 4}, 2},
        {"border 3, touching the image edges", 11, 10, {3, 3, 5, 4}, 3},
        {"one-pixel texture", 7, 7, {3, 3, 1, 1}, 2},
        {"one-pixel-wide strip", 9, 12, {4, 2, 1, 8}, 2},
    };
    for (const ExtrudeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(c.imageWidth, c.imageHeight);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                image.Set(x, y, kUntouched);
            }
        }
        Image texture(c.rect.width, c.rect.height);
        for (int y = 0; y < c.rect.height; ++y) {
            for (int x = 0; x < c.rect.width; ++x) {
                texture.Set(x, y, Distinct(x, y));
            }
        }
        image.Blit(texture, c.rect.x, c.rect.y);
        image.Extrude(c.rect, c.border);

        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const bool inGrown = x >= c.rect.x - c.border && x < c.rect.x + c.rect.width + c.border &&
                                     y >= c.rect.y - c.border && y < c.rect.y + c.rect.height + c.border;
                // Clamping gives the closest texture column: for x = 3, width 5, column 1 clamps
                // to 3 and gives 0, column 9 clamps to 7 and gives 4.
                const int nearestX = std::clamp(x, c.rect.x, c.rect.x + c.rect.width - 1) - c.rect.x;
                const int nearestY = std::clamp(y, c.rect.y, c.rect.y + c.rect.height - 1) - c.rect.y;
                const Rgba8 expected = inGrown ? Distinct(nearestX, nearestY) : kUntouched;
                ASSERT_EQ(image.At(x, y), expected) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(Extrude, NoBorderLeavesTheImageAlone) {
    Image image(4, 4);
    image.Set(1, 1, {9, 9, 9, 9});
    // Copied after the pixel is set, so the comparison holds whatever a new image contains.
    const Image before = image;
    image.Extrude({1, 1, 2, 2}, 0);
    EXPECT_TRUE(std::equal(before.Data(), before.Data() + 4 * 4 * 4, image.Data()));
}

}  // namespace
