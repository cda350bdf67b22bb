#include "RectPacker.h"

#include <algorithm>
#include <cstdint>
#include <stb_rect_pack.h>
#include <tuple>

namespace baker {

std::optional<std::vector<PixelRect>> RectPacker::PackInto(const std::vector<PixelSize>& sizes, int padding,
                                                           PixelSize image) {
    std::vector<stbrp_rect> cells(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The id carries the input index through the packer, so the results can be stored in input
        // order.
        cells[i].id = static_cast<int>(i);
        cells[i].w = sizes[i].width + 2 * padding;
        cells[i].h = sizes[i].height + 2 * padding;
    }
    // The skyline packer wants as many nodes as the target is wide to pack exactly.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(image.width));
    stbrp_context context;
    stbrp_init_target(&context, image.width, image.height, nodes.data(), static_cast<int>(nodes.size()));
    // An empty list skips the packer and counts as fitting.
    if (!cells.empty() && !stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) {
        return std::nullopt;
    }
    std::vector<PixelRect> rects(sizes.size());
    for (const stbrp_rect& cell : cells) {
        // With padding 2, a texture 10 wide takes a cell 14 wide and starts 2 pixels inside it.
        rects[static_cast<std::size_t>(cell.id)] = {cell.x + padding, cell.y + padding,
                                                    sizes[static_cast<std::size_t>(cell.id)].width,
                                                    sizes[static_cast<std::size_t>(cell.id)].height};
    }
    return rects;
}

std::optional<Packing> RectPacker::Pack(const std::vector<PixelSize>& sizes, int padding, int maxSide) {
    std::int64_t area = 0;
    int widest = 1;
    int tallest = 1;
    for (const PixelSize& size : sizes) {
        const int w = size.width + 2 * padding;
        const int h = size.height + 2 * padding;
        area += static_cast<std::int64_t>(w) * h;
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
    }

    // Candidates in the order of preference: least area, then the least
    // difference between the sides, then the wider.
    std::vector<PixelSize> candidates;
    for (int w = 1; w <= maxSide; w *= 2) {
        for (int h = 1; h <= maxSide; h *= 2) {
            if (w >= widest && h >= tallest && static_cast<std::int64_t>(w) * h >= area) {
                candidates.push_back({w, h});
            }
            if (h > maxSide / 2) {
                break;
            }
        }
        if (w > maxSide / 2) {
            break;
        }
    }
    auto key = [](const PixelSize& s) {
        const std::int64_t a = static_cast<std::int64_t>(s.width) * s.height;
        const int lopsided = std::max(s.width, s.height) / std::min(s.width, s.height);
        return std::make_tuple(a, lopsided, -s.width);
    };
    std::sort(candidates.begin(), candidates.end(),
              [&](const PixelSize& a, const PixelSize& b) { return key(a) < key(b); });

    // Each candidate that holds the cells is cut down to what they cover, rounded up to whole
    // steps of kSideStep, and the smallest result wins: a power of two is what the packer
    // searches, not what the image needs to be, and the space past the last cell would only
    // hold memory at run time (a third of an atlas, often). The first of equal area wins.
    std::optional<Packing> best;
    std::int64_t bestArea = 0;
    for (const PixelSize& candidate : candidates) {
        auto rects = PackInto(sizes, padding, candidate);
        if (!rects) continue;
        int right = 1;
        int bottom = 1;
        for (const PixelRect& r : *rects) {
            right = std::max(right, r.x + r.width + padding);
            bottom = std::max(bottom, r.y + r.height + padding);
        }
        auto step = [](int side, int limit) { return std::min(limit, (side + kSideStep - 1) / kSideStep * kSideStep); };
        const PixelSize trimmed{step(right, candidate.width), step(bottom, candidate.height)};
        const std::int64_t trimmedArea = static_cast<std::int64_t>(trimmed.width) * trimmed.height;
        if (!best || trimmedArea < bestArea) {
            best = Packing{trimmed, std::move(*rects)};
            bestArea = trimmedArea;
        }
    }
    return best;
}

}  // namespace baker
