#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The main thread's CPU time of each frame (events, the game's step and the
// building of its drawing; not the driver's wait nor the present), kept for a
// report a script or a person reads after the run.
class FrameStats {
public:
    struct Summary {
        std::size_t frames = 0;
        double p50 = 0;  // seconds
        double p99 = 0;
        double max = 0;
    };

    FrameStats() { seconds_.reserve(60 * 60 * 10); }  // ten minutes of frames before a reallocation
    void Add(double seconds) { seconds_.push_back(seconds); }
    // Percentiles by the nearest rank: p99 of 100 frames is the 99th slowest of them.
    Summary Summarise() const;
    // Writes the summary as JSON (times in milliseconds) into `path`; false with `error` set if it cannot.
    bool Write(const std::string& path, std::string& error) const;

private:
    std::vector<double> seconds_;
};

}  // namespace engine
