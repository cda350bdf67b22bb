#include "platform/storage/PicturesFolder.h"

#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/storage/FileIo.h"

namespace engine {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& Override() {
    static std::optional<std::string> folder;
    return folder;
}

// Empty stays empty, because here it means "no folder" and must not turn into "/".
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// A few hundred bytes on every desktop.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

// The value of the XDG_PICTURES_DIR line of a user-dirs.dirs file: a quoted absolute path or one
// that starts with "$HOME/". Anything else (another variable, a relative path) is not trusted.
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        if (home.empty()) return {};
        config = home + "/.config";
    }
    // Read as every file is (FileIo): a FIFO or a device in its place must not hold the start.
    FileIo::Error error;
    const std::optional<std::string> text = FileIo::ReadText(config + "/user-dirs.dirs", error, kMaxUserDirsBytes);
    if (!text) return {};
    std::istringstream in(*text);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        const std::size_t end = line.find('"', key.size());
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        if (value.rfind("$HOME/", 0) == 0) {
            if (home.empty()) return {};
            value = home + value.substr(5);
        }
        if (value.empty() || value.front() != '/' || value.find("..") != std::string::npos) return {};
        // "$HOME/" alone means the user keeps no pictures folder of their own.
        if (WithSlash(value) == WithSlash(home)) return {};
        return value;
    }
    return {};
}

}  // namespace

std::string PicturesFolder::Path() {
    {
        std::lock_guard lock(Mutex());
        if (Override()) return *Override();
    }
    const std::string direct = Env("XDG_PICTURES_DIR");
    if (!direct.empty() && direct.front() == '/') return WithSlash(direct);
    const std::string home = DataFolder::HomeFolder();
    if (std::string fromFile = FromUserDirs(home); !fromFile.empty()) return WithSlash(fromFile);
    if (home.empty() || home.front() != '/') return {};
    return WithSlash(home) + "Pictures/";
}

void PicturesFolder::SetPathForTests(const std::string& folder) {
    std::lock_guard lock(Mutex());
    if (folder.empty()) {
        Override().reset();
    } else {
        Override() = WithSlash(folder);
    }
}

}  // namespace engine
