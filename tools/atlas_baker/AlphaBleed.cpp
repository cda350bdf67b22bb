#include "AlphaBleed.h"

#include <cstdint>
#include <vector>

namespace baker {

void BleedIntoTransparent(Image& image) {
    const int width = image.Width();
    const int height = image.Height();
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::uint8_t* pixels = image.Data();

    // `done` marks pixels whose colour is final: the visible ones at first, then
    // each ring of transparent pixels around them, one ring per pass. A ring is
    // coloured from the rings before it only, so the result does not depend on
    // the order pixels are visited in.
    std::vector<std::uint8_t> done(count, 0);
    std::vector<std::size_t> ring;
    for (std::size_t i = 0; i < count; ++i) {
        done[i] = pixels[i * 4 + 3] != 0;
    }
    auto addNeighbours = [&](std::size_t index, std::vector<std::size_t>& into, std::vector<std::uint8_t>& queued) {
        const int x = static_cast<int>(index % width);
        const int y = static_cast<int>(index / width);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) {
                    continue;
                }
                const std::size_t n = static_cast<std::size_t>(ny) * width + nx;
                if (!done[n] && !queued[n]) {
                    queued[n] = 1;
                    into.push_back(n);
                }
            }
        }
    };

    std::vector<std::uint8_t> queued(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (done[i]) {
            addNeighbours(i, ring, queued);
        }
    }
    std::vector<std::size_t> next;
    while (!ring.empty()) {
        for (std::size_t index : ring) {
            const int x = static_cast<int>(index % width);
            const int y = static_cast<int>(index / width);
            unsigned sum[3] = {0, 0, 0};
            unsigned n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                        continue;
                    }
                    const std::size_t j = static_cast<std::size_t>(ny) * width + nx;
                    if (done[j]) {
                        for (int c = 0; c < 3; ++c) {
                            sum[c] += pixels[j * 4 + c];
                        }
                        ++n;
                    }
                }
            }
            // Every pixel of a ring touches a finished pixel, so n > 0.
            for (int c = 0; c < 3; ++c) {
                pixels[index * 4 + c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
            }
        }
        // Only now is the ring final: while it was being coloured its pixels
        // did not feed each other.
        for (std::size_t index : ring) {
            done[index] = 1;
        }
        next.clear();
        for (std::size_t index : ring) {
            addNeighbours(index, next, queued);
        }
        ring.swap(next);
    }
}

}  // namespace baker
