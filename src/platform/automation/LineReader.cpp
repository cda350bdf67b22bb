#include "platform/automation/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace engine {

LineReader::LineReader(int fd) : fd_(fd) {
    if (pipe(wake_) != 0) wake_[0] = wake_[1] = -1;  // then only the end of the input stops the thread
    thread_ = std::thread([this] { Loop(); });
}

LineReader::~LineReader() {
    Stop();
    if (wake_[0] >= 0) close(wake_[0]);
    if (wake_[1] >= 0) close(wake_[1]);
}

void LineReader::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (wake_[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(wake_[1], &byte, 1);
    }
    if (thread_.joinable()) thread_.join();
}

bool LineReader::Take(std::vector<Line>& out, bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return !lines_.empty() || ended_ || stopping_; });
    const bool more = !lines_.empty() || !(ended_ || stopping_);
    while (!lines_.empty()) {
        out.push_back(std::move(lines_.front()));
        lines_.pop_front();
    }
    lock.unlock();
    changed_.notify_all();  // room again for a reader held back by a full queue
    return more;
}

bool LineReader::Push(Line line) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return lines_.size() < kMaxPendingLines || stopping_; });
    if (stopping_) return false;
    lines_.push_back(std::move(line));
    lock.unlock();
    changed_.notify_all();
    return true;
}

// 1. Wait until the input or the wake pipe can be read; the wake pipe means stop.
// 2. Read what is there and cut it into lines; a line past the limit is kept cut and the rest of it
//    skipped up to its newline.
// 3. At the end of the input, hand over an unfinished last line, then mark the end.
void LineReader::Loop() {
    Line current;
    bool skipping = false;  // inside the unread rest of an overlong line
    char buffer[64 * 1024];
    bool running = true;
    while (running) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = poll(fds, wake_[0] >= 0 ? 2 : 1, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (wake_[0] >= 0 && fds[1].revents != 0) break;
        if (fds[0].revents == 0) continue;
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            if (!current.text.empty() || current.tooLong) Push(std::move(current));
            break;
        }
        std::string_view rest(buffer, static_cast<std::size_t>(n));
        while (!rest.empty() && running) {
            const std::size_t newline = rest.find('\n');
            const std::string_view piece = rest.substr(0, newline);
            if (!skipping) {
                const std::size_t room = kMaxLineBytes - current.text.size();
                current.text.append(piece.substr(0, room));
                if (piece.size() > room) {
                    current.tooLong = true;
                    skipping = true;
                }
            }
            if (newline == std::string_view::npos) break;
            skipping = false;
            running = Push(std::move(current));
            current = Line{};
            rest.remove_prefix(newline + 1);
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

}  // namespace engine
