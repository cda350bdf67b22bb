#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {


namespace fs = std::filesystem;

struct DataFolderState {
    std::mutex mutex;
    // Empty until the first Path(), and again after SetPathForTests("").
    std::optional<std::string> path;
};

// Apart from the path's lock, which Path() holds while it resolves the home.
struct AccountHomeOverride {
    std::mutex mutex;
    std::optional<std::string> home;  // tests: what the password database says
};

AccountHomeOverride& AccountHome() {
    static AccountHomeOverride state;
    return state;
}

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Creates the folder; false (logged) when that failed.
bool Create(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("DataFolder: cannot create " + folder + ": " + ec.message());
        return false;
    }
    return true;
}

// Unset, empty and relative values all give an empty string, which Resolve() skips. HOME=/home/u
// gives "/home/u/.local/share/quillmere/grinwick/".
std::string FromEnvironment(const char* variable, const char* suffix) {
    const char* value = std::getenv(variable);
    // The XDG rules: a relative value is to be ignored (it would land wherever the game was started).
    if (value == nullptr || value[0] != '/') return {};
    return WithSlash(value) + suffix;
}

// A folder of this run alone: an unpredictable name, only the user may enter it, so no other user
// of the machine can read the child's photo or put a settings file there first.
std::string PrivateTemporaryFolder() {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    std::string pattern = WithSlash(ec ? std::string("/tmp") : temp.string()) + "grinwick-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        Log::Error("DataFolder: cannot create a private folder from " + pattern + ": " + std::strerror(errno));
        return {};
    }
    return WithSlash(pattern);
}

std::string Resolve() {
    // The same folder SDL's own rule gives on Linux ($XDG_DATA_HOME/quillmere/grinwick/, else
    // ~/.local/share/quillmere/grinwick/), so earlier runs' settings stay found; chosen here, as
    // SDL takes a relative XDG_DATA_HOME as it stands.
    const std::string xdg = FromEnvironment("XDG_DATA_HOME", "quillmere/grinwick/");
    if (!xdg.empty()) {
        if (Create(xdg)) return xdg;
        Log::Error("DataFolder: the folder under XDG_DATA_HOME cannot be used; trying the home folder");
    }
    const std::string home = DataFolder::HomeFolder();
    if (!home.empty()) {
        const std::string path = WithSlash(home) + ".local/share/quillmere/grinwick/";
        if (Create(path)) return path;
    }
    const std::string last = PrivateTemporaryFolder();
    if (last.empty()) return "./";
    Log::Error("DataFolder: no home folder (HOME is unset or not a folder's full name, and the system names none); "
               "settings and photos go to " + last + ", private to this run, and may not be kept");
    return last;
}

}  // namespace

std::string DataFolder::Path() {
    DataFolderState& state = State();
    // Held while Resolve() runs, so threads that meet on first use wait and share one answer.
    std::lock_guard lock(state.mutex);
    if (!state.path) {
        state.path = Resolve();
        Log::Info("DataFolder: " + *state.path);
    }
    return *state.path;
}

std::string DataFolder::HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    std::optional<std::string> account;
    {
        AccountHomeOverride& state = AccountHome();
        std::lock_guard lock(state.mutex);
        account = state.home;
    }
    if (!account) {
        // HOME unset (a service, a stripped environment): the account's own record names the folder.
        account = std::string();
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
            account = found->pw_dir;
        }
    }
    std::error_code ec;
    if (account->empty() || account->front() != '/' || !fs::is_directory(*account, ec)) return {};
    return *account;
}

void DataFolder::SetAccountHomeForTests(std::optional<std::string> home) {
    AccountHomeOverride& state = AccountHome();
    std::lock_guard lock(state.mutex);
    state.home = std::move(home);
}

void DataFolder::SetPathForTests(const std::string& folder) {
    DataFolderState& state = State();
    std::lock_guard lock(state.mutex);
    if (folder.empty()) {
        state.path.reset();
        return;
    }
    state.path = WithSlash(folder);
    Create(*state.path);
}

}  // namespace engine
