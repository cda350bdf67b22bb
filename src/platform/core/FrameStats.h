#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The main thread's CPU time of each frame (events, the game's step and the
// building of its drawing; not the driver's wait nor the present) and the heap
// allocations our code made in it, kept for a report a script or a person reads
// after the run.
class FrameStats {
public:
    struct Summary {
        std::size_t frames = 0;
        double p50 = 0;  // seconds
        double p99 = 0;
        double max = 0;
        double allocationsPerFrame = 0;  // the mean over every frame, the first (loading) ones too
        long long allocationsMax = 0;
        std::size_t framesAllocating = 0;
    };

    // Ten minutes of frames before a reallocation.
    FrameStats() {
        seconds_.reserve(60 * 60 * 10);
        allocations_.reserve(60 * 60 * 10);
    }
    void Add(double seconds, long long allocations = 0) {
        seconds_.push_back(seconds);
        allocations_.push_back(allocations);
    }
    // The wall-clock time (seconds since the epoch) at which the first frame showing a real
    // picture was presented; later calls are ignored. A script that noted when it started the
    // program reads how long the first picture took.
    void NoteFirstPicture(double wallSeconds) {
        if (firstPicture_ < 0) firstPicture_ = wallSeconds;
    }
    // The slowest frames, slowest first: their index (the first frame is 0) and CPU seconds.
    std::vector<std::pair<std::size_t, double>> Slowest(std::size_t count) const;
    // Percentiles by the nearest rank: p99 of 100 frames is the 99th slowest of them.
    Summary Summarise() const;
    // Writes the summary as JSON (times in milliseconds) into `path`; false with `error` set if it
    // cannot. `allocationsCounted` false (a sanitizer build) writes the allocation figures as null.
    bool Write(const std::string& path, std::string& error, bool allocationsCounted = true) const;

private:
    std::vector<double> seconds_;
    std::vector<long long> allocations_;
    double firstPicture_ = -1;
};

}  // namespace engine
