/*
 * Turns the frame times and allocation counts gathered by Add into a short JSON report. Write
 * takes its figures from Summarise and its frame list from Slowest; both work on copies, so the
 * recorded order, which gives each frame its index, is left alone. Times stay in seconds until
 * Write multiplies them by 1000.
 */
#include "platform/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine {

FrameStats::Summary FrameStats::Summarise() const {
    Summary s;
    s.frames = seconds_.size();
    // With no frames the zeros stand; going on would read the back of an empty vector.
    if (seconds_.empty()) return s;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // The rank counts from 1, hence the final minus one. With 10 frames, 0.50 gives rank 5 and
    // 0.99 gives ceil(9.9) = 10, the largest.
    auto rank = [&](double fraction) {
        const auto n = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(n, 1, sorted.size()) - 1];
    };
    s.p50 = rank(0.50);
    s.p99 = rank(0.99);
    s.max = sorted.back();
    long long total = 0;
    for (const long long n : allocations_) {
        total += n;
        s.allocationsMax = std::max(s.allocationsMax, n);
        s.framesAllocating += n > 0 ? 1 : 0;
    }
    // Add fills both vectors together, so this one is not empty here either.
    s.allocationsPerFrame = static_cast<double>(total) / static_cast<double>(allocations_.size());
    return s;
}

std::vector<std::pair<std::size_t, double>> FrameStats::Slowest(std::size_t count) const {
    std::vector<std::pair<std::size_t, double>> frames;
    frames.reserve(seconds_.size());
    for (std::size_t i = 0; i < seconds_.size(); ++i) frames.emplace_back(i, seconds_[i]);
    count = std::min(count, frames.size());
    // Only the first `count` places are put in order; frames of equal time may come out in either
    // order.
    std::partial_sort(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(count), frames.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
    frames.resize(count);
    return frames;
}

bool FrameStats::Write(const std::string& path, std::string& error, bool allocationsCounted) const {
    const Summary s = Summarise();
    char allocations[160] = "\"allocsPerFrame\": null,\n  \"allocsMax\": null,\n  \"framesWithAllocs\": null";
    if (allocationsCounted) {
        std::snprintf(allocations, sizeof allocations,
                      "\"allocsPerFrame\": %.3f,\n  \"allocsMax\": %lld,\n  \"framesWithAllocs\": %zu",
                      s.allocationsPerFrame, s.allocationsMax, s.framesAllocating);
    }
    char head[512];
    std::snprintf(head, sizeof head,
                  "{\n  \"frames\": %zu,\n  \"cpuMsP50\": %.3f,\n  \"cpuMsP99\": %.3f,\n  \"cpuMsMax\": %.3f,\n  %s,\n",
                  s.frames, s.p50 * 1000.0, s.p99 * 1000.0, s.max * 1000.0, allocations);
    std::string text = head;
    text += "  \"slowestFrames\": [";
    const auto slowest = Slowest(16);
    for (std::size_t i = 0; i < slowest.size(); ++i) {
        char frame[64];
        std::snprintf(frame, sizeof frame, "%s{\"frame\": %zu, \"cpuMs\": %.3f}", i ? ", " : "", slowest[i].first,
                      slowest[i].second * 1000.0);
        text += frame;
    }
    text += "],\n  \"firstPictureEpochMs\": ";
    if (firstPicture_ < 0) {
        text += "null";
    } else {
        char when[64];
        std::snprintf(when, sizeof when, "%.3f", firstPicture_ * 1000.0);
        text += when;
    }
    text += "\n}\n";
    std::ofstream out(path, std::ios::trunc);
    // A file that did not open fails the same test, and the flush brings out write errors that
    // buffering would hide until the stream closes.
    if (!(out << text) || !out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
