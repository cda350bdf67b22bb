#include "platform/storage/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/storage/BrowserPage.h"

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

// What a thing that is not a regular file is, in words.
const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileIo::Error NotAFile(std::string_view what, const std::string& path, mode_t mode) {
    return {EINVAL, std::string(what) + " " + path + ": it is " + Kind(mode) + ", not a regular file"};
}

FileIo::Error TooLarge(const std::string& path, std::size_t maxBytes) {
    return {EFBIG, "cannot read " + path + ": it is larger than " + std::to_string(maxBytes) + " bytes"};
}

template <typename Container>
std::optional<Container> ReadAll(const std::string& path, FileIo::Error& error, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer, for ever if none comes.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = MakeError(errno, "cannot open", path);
        return std::nullopt;
    }
    FdGuard guard(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = MakeError(errno, "cannot read", path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = NotAFile("cannot read", path, info.st_mode);
        return std::nullopt;
    }
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        error = TooLarge(path, maxBytes);
        return std::nullopt;
    }
    Container data;
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = MakeError(errno, "cannot read", path);
            return std::nullopt;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (data.size() + static_cast<std::size_t>(got) > maxBytes) {
            error = TooLarge(path, maxBytes);
            return std::nullopt;
        }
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

constexpr std::string_view kTempMark = ".tmp-";
// How many fresh names are tried before a write gives up (each taken one means
// another writer, or something planted, holds that name).
constexpr int kTempAttempts = 64;

// "<path>.tmp-<pid>-<number>": unique among the writers of this process (the
// counter) and of every process sharing the folder (the process id and a
// random part, since two machines sharing a folder may share process ids too).
std::string TempName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = [] {
        std::random_device device;
        return static_cast<unsigned>(device());
    }();
    const unsigned n = counter.fetch_add(1) * 2654435761u ^ salt;
    return path + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(n);
}

// The process id in a temporary name of ours for `base`, or 0 when the name is not one.
pid_t TempOwner(std::string_view name, std::string_view base) {
    if (!name.starts_with(base)) return 0;
    name.remove_prefix(base.size());
    if (!name.starts_with(kTempMark)) return 0;
    name.remove_prefix(kTempMark.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc{} || end == name.data() || end == name.data() + name.size() || *end != '-') return 0;
    return pid;
}

// Whether `rest` is "<digits>" with at least one digit.
bool AllDigits(std::string_view rest) {
    return !rest.empty() && rest.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> FileIo::ReadText(const std::string& path, Error& error, std::size_t maxBytes) {
    return ReadAll<std::string>(path, error, maxBytes);
}

std::optional<std::vector<std::uint8_t>> FileIo::ReadBytes(const std::string& path, Error& error, std::size_t maxBytes) {
    return ReadAll<std::vector<std::uint8_t>>(path, error, maxBytes);
}

bool FileIo::WriteAtomic(const std::string& path, std::string_view data, Error& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.parent_path();

    if (!MayReplace(path, error)) return false;

    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            error = {ec.value(), "cannot create folder " + folder.string() + ": " + ec.message()};
            return false;
        }
    }

    // A fresh name, created here and now: O_EXCL refuses a name that exists
    // (another writer's file, or a link planted to make us write elsewhere) and
    // O_NOFOLLOW refuses to go through a link even in a race.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        temp = TempName(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST && errno != ELOOP) break;
    }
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
    // In a browser the folder lives in memory until the page writes it to IndexedDB: only a whole
    // file is ever handed over, so the stored copy is the old file or the new one.
    BrowserPage::Persist();
    return true;
}

bool FileIo::MayReplace(const std::string& path, Error& error) {
    // A link is judged by what it points to; one pointing nowhere, or at a regular file, is
    // replaced by the new file (rename replaces the link, never what it names).
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) != 0 || S_ISREG(existing.st_mode)) return true;
    struct stat pointed {};
    const bool link = S_ISLNK(existing.st_mode);
    if (link && (::stat(path.c_str(), &pointed) != 0 || S_ISREG(pointed.st_mode))) return true;
    error = NotAFile("cannot replace", path, link ? pointed.st_mode : existing.st_mode);
    return false;
}

int FileIo::RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const std::string base = target.filename().string();
    if (base.empty()) return 0;

    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // The fixed name earlier versions wrote through is ours to clear as well.
        const bool oldName = name == base + ".tmp";
        const pid_t owner = oldName ? 0 : TempOwner(name, base);
        if (!oldName && owner <= 0) continue;
        // A writer that is still running may be about to rename its file.
        if (owner > 0 && (::kill(owner, 0) == 0 || errno != ESRCH)) continue;
        // unlink removes a link itself, never what it points to.
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

int FileIo::RemoveOldTemporaries(const std::string& folder, std::string_view prefix, std::string_view suffix,
                                 int minAgeSeconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        const std::size_t mark = name.rfind(kTempMark);
        if (mark == std::string_view::npos) continue;
        const std::string_view base = name.substr(0, mark);
        if (base.size() < prefix.size() + suffix.size() || !base.starts_with(prefix) || !base.ends_with(suffix)) continue;
        // "<pid>-<number>" and nothing more.
        const pid_t owner = TempOwner(name, base);
        const std::string_view tail = name.substr(mark + kTempMark.size());
        const std::size_t dash = tail.find('-');
        if (owner <= 0 || dash == std::string_view::npos || !AllDigits(tail.substr(0, dash)) ||
            !AllDigits(tail.substr(dash + 1))) {
            continue;
        }
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime <= minAgeSeconds) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace engine
