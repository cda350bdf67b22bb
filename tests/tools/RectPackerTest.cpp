#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RectPacker.h"

namespace {

using baker::Packing;
using baker::PixelRect;
using baker::PixelSize;
using baker::RectPacker;

bool IsWholeSteps(int v) {
    return v > 0 && v % RectPacker::kSideStep == 0;
}

PixelRect Grown(const PixelRect& r, int padding) {
    return {r.x - padding, r.y - padding, r.width + 2 * padding, r.height + 2 * padding};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // The far edges are exclusive, so cells that merely touch do not overlap: one at x = 0 with
    // width 32 and one at x = 32 fail 32 < 32.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every texture keeps its size, owns its padding inside the image, and no two
// padded rectangles share a pixel.
void ExpectValidPacking(const std::vector<PixelSize>& sizes, int padding, int maxSide, const Packing& packing) {
    EXPECT_TRUE(IsWholeSteps(packing.imageSize.width)) << packing.imageSize.width;
    EXPECT_TRUE(IsWholeSteps(packing.imageSize.height)) << packing.imageSize.height;
    EXPECT_LE(packing.imageSize.width, maxSide);
    EXPECT_LE(packing.imageSize.height, maxSide);
    ASSERT_EQ(packing.rects.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PixelRect& r = packing.rects[i];
        EXPECT_EQ(r.width, sizes[i].width) << "rect " << i;
        EXPECT_EQ(r.height, sizes[i].height) << "rect " << i;
        const PixelRect g = Grown(r, padding);
        EXPECT_GE(g.x, 0) << "rect " << i;
        EXPECT_GE(g.y, 0) << "rect " << i;
        EXPECT_LE(g.x + g.width, packing.imageSize.width) << "rect " << i;
        EXPECT_LE(g.y + g.height, packing.imageSize.height) << "rect " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(g, Grown(packing.rects[j], padding))) << "rects " << j << " and " << i;
        }
    }
}

struct PackCase {
    std::string name;
    std::vector<PixelSize> sizes;
    int padding;
    int maxSide;
};

// Both bounds are inclusive. The fixed seed repeats the same sizes on each run with the same
// standard library, so a failing case can be reproduced.
std::vector<PixelSize> RandomSizes(unsigned seed, int count, int smallest, int largest) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(smallest, largest);
    std::vector<PixelSize> sizes;
    for (int i = 0; i < count; ++i) {
        sizes.push_back({side(random), side(random)});
    }
    return sizes;
}

TEST(RectPacker, PaddedRectanglesNeverOverlapAndStayInside) {
    const std::vector<PackCase> cases = {
        {"one pixel", {{1, 1}}, 2, 2048},
        {"mixed, padding 2", RandomSizes(1, 60, 4, 180), 2, 2048},
        {"mixed, no padding", RandomSizes(2, 60, 4, 180), 0, 2048},
        {"mixed, padding 1", RandomSizes(3, 120, 1, 90), 1, 2048},
        {"mixed, wide padding", RandomSizes(4, 30, 1, 60), 7, 2048},
        {"many equal squares", std::vector<PixelSize>(64, {30, 30}), 1, 2048},
        {"thin strips", {{500, 3}, {3, 500}, {400, 1}, {1, 400}, {250, 2}, {2, 250}}, 2, 2048},
        {"one large and many small", [] {
             std::vector<PixelSize> s = RandomSizes(5, 40, 8, 40);
             // The large one goes in last, so the packer cannot count on receiving sizes in
             // descending order.
             s.push_back({900, 600});
             return s;
         }(), 2, 2048},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto packing = RectPacker::Pack(c.sizes, c.padding, c.maxSide);
        // Stops before the dereference below when the packer finds no layout.
        ASSERT_TRUE(packing.has_value());
        ExpectValidPacking(c.sizes, c.padding, c.maxSide, *packing);
    }
}

TEST(RectPacker, PicksTheSmallestImageThatHoldsTheCells) {
    // A 30 x 30 texture with one pixel of padding is a 32 x 32 cell.
    auto packing = RectPacker::Pack({{30, 30}}, 1, 1024);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->imageSize, (PixelSize{32, 32}));
    EXPECT_EQ(packing->rects[0], (PixelRect{1, 1, 30, 30}));

    // Two such cells side by side: wider is preferred to taller at equal area.
    packing = RectPacker::Pack({{30, 30}, {30, 30}}, 1, 1024);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->imageSize, (PixelSize{64, 32}));

    // The image ends where the cells do, in whole steps, not at the next power of two: a 32 x 10
    // cell in 32 x 12 pixels, three squares in a row of 96 x 32 rather than 64 x 64.
    packing = RectPacker::Pack({{30, 8}}, 1, 1024);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->imageSize, (PixelSize{32, 12}));
    packing = RectPacker::Pack({{30, 30}, {30, 30}, {30, 30}}, 1, 1024);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->imageSize, (PixelSize{96, 32}));

    // A cell exactly as large as the limit fits; one pixel more does not.
    packing = RectPacker::Pack({{1020, 1020}}, 2, 1024);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->imageSize, (PixelSize{1024, 1024}));
    EXPECT_FALSE(RectPacker::Pack({{1021, 1020}}, 2, 1024));
}

// Two 604-pixel cells need 1208 pixels in a row, above 1024. In the second case each cell is 250 +
// 2 * 3 = 256 pixels wide and high, so 16 fill a 1024 x 1024 image exactly and the 17th has no
// room.
TEST(RectPacker, ReportsWhenTheTexturesDoNotFit) {
    // Each fits alone, but no two 604-pixel cells fit side by side or stacked.
    EXPECT_FALSE(RectPacker::Pack({{600, 600}, {600, 600}}, 2, 1024));
    // The total area is more than the largest image holds.
    EXPECT_FALSE(RectPacker::Pack(std::vector<PixelSize>(17, {250, 250}), 3, 1024));
}

TEST(RectPacker, SameInputSameLayout) {
    const std::vector<PixelSize> sizes = RandomSizes(9, 80, 2, 120);
    const auto first = RectPacker::Pack(sizes, 2, 4096);
    const auto second = RectPacker::Pack(sizes, 2, 4096);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->imageSize, second->imageSize);
    // Vector equality is order-sensitive, so each texture must get the same place both times, not
    // just the same set of places.
    EXPECT_EQ(first->rects, second->rects);
}

}  // namespace
