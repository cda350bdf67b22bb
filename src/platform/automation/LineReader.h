#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Reads lines from a file descriptor on a thread of its own and hands them over whole. The thread
// lives exactly as long as the reader: Stop() (or the destructor) wakes it even while it waits for
// input that never comes, and joins it, so nothing it touches can outlive its owner.
//
// A line longer than kMaxLineBytes is handed over cut, marked as too long; the rest of it is skipped.
// At most kMaxPendingLines wait to be taken; beyond that the thread stops reading, so a flood of
// input costs no memory.
class LineReader {
public:
    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    static constexpr std::size_t kMaxPendingLines = 1024;

    struct Line {
        std::string text;
        bool tooLong = false;
    };

    // Starts reading at once. The descriptor stays open (it belongs to the caller).
    explicit LineReader(int fd);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Moves the waiting lines to `out`, first waiting for one when `wait` is set. Returns false once
    // the input has ended (or could not be read) and every line has been taken.
    bool Take(std::vector<Line>& out, bool wait);
    void Stop();

private:
    void Loop();
    // Adds a finished line; waits while too many are pending. Returns false once stopped.
    bool Push(Line line);

    int fd_;
    int wake_[2] = {-1, -1};  // a pipe whose read end wakes the thread's poll when Stop() writes to it
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Line> lines_;
    bool ended_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
