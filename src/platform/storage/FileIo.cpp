#include "platform/storage/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

FileIo::Error MakeError(int code, std::string_view what, const std::string& path) {
    return {code, std::string(what) + " " + path + ": " + std::strerror(code)};
}

// Closes the descriptor when the scope ends unless it was released.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

template <typename Container>
std::optional<Container> ReadAll(const std::string& path, FileIo::Error& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = MakeError(errno, "cannot open", path);
        return std::nullopt;
    }
    FdGuard guard(fd);

    Container data;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        data.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = MakeError(errno, "cannot read", path);
            return std::nullopt;
        }
        if (got == 0) break;
        data.insert(data.end(), buffer, buffer + got);
    }
    return data;
}

bool WriteFully(int fd, std::string_view data) {
    const char* next = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t put = ::write(fd, next, left);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += put;
        left -= static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

std::optional<std::string> FileIo::ReadText(const std::string& path, Error& error) {
    return ReadAll<std::string>(path, error);
}

std::optional<std::vector<std::uint8_t>> FileIo::ReadBytes(const std::string& path, Error& error) {
    return ReadAll<std::vector<std::uint8_t>>(path, error);
}

bool FileIo::WriteAtomic(const std::string& path, std::string_view data, Error& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.parent_path();

    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            error = {ec.value(), "cannot create folder " + folder.string() + ": " + ec.message()};
            return false;
        }
    }

    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = MakeError(errno, "cannot create", temp);
        return false;
    }
    {
        FdGuard guard(fd);
        if (!WriteFully(fd, data)) {
            error = MakeError(errno, "cannot write", temp);
            ::unlink(temp.c_str());
            return false;
        }
        if (::fsync(fd) != 0) {
            error = MakeError(errno, "cannot flush", temp);
            ::unlink(temp.c_str());
            return false;
        }
        // close() can report a delayed write error, so it is checked too.
        if (::close(guard.Release()) != 0) {
            error = MakeError(errno, "cannot close", temp);
            ::unlink(temp.c_str());
            return false;
        }
    }

    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = MakeError(errno, "cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }

    // Best effort: the data is already safe in the file; without this the
    // rename may be lost on power failure, leaving the old content, which is
    // still a whole file.
    const std::string folderName = folder.empty() ? std::string(".") : folder.string();
    int dirFd = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace engine
