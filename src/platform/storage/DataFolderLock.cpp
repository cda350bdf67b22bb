#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

struct Held {
    std::mutex mutex;
    std::string path;
    int fd = -1;
};

Held& State() {
    static Held held;
    return held;
}

// Whether the descriptor is still the file at `path`: a folder removed and made again (as tests
// do) holds a new lock file, which the old lock says nothing about.
bool SameFile(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

void ReleaseHeld(Held& held) {
    if (held.fd >= 0) ::close(held.fd);
    held.fd = -1;
    held.path.clear();
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Take(const std::string& folder, std::string& detail) {
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + kFileName;
    Held& held = State();
    std::lock_guard lock(held.mutex);
    if (held.fd >= 0 && held.path == path && SameFile(held.fd, path)) return Outcome::Held;
    ReleaseHeld(held);

    // O_NOFOLLOW: a link planted at the name must not make us create or truncate a file elsewhere.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        detail = "cannot open " + path + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        detail = path + " is not a regular file";
        return Outcome::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        // The holder wrote its process id; it is only for the message, so a short or empty read is no fault.
        char text[32] = {};
        const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        if (code != EWOULDBLOCK) {
            detail = "cannot lock " + path + ": " + std::strerror(code);
            return Outcome::Unavailable;
        }
        std::string pid = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        detail = pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? "another process"
                                                                                        : "process " + pid;
        return Outcome::HeldByAnother;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t put = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    held.fd = fd;
    held.path = path;
    return Outcome::Held;
}

void DataFolderLock::Release() {
    Held& held = State();
    std::lock_guard lock(held.mutex);
    ReleaseHeld(held);
}

}  // namespace engine
