/*
 * Picks the folder for saved data and remembers it. The first Path() asks SDL, then tries two
 * folders built from environment variables, then settles for the temporary folder; later calls
 * return the stored answer. Both public methods work on one shared state under its mutex, and each
 * path stored there ends with '/', so a caller can append a file name directly.
 */
#include "platform/storage/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr const char* kOrganisation = "quillmere";
constexpr const char* kApplication = "grinwick";

struct DataFolderState {
    std::mutex mutex;
    // Empty until the first Path(), and again after SetPathForTests("").
    std::optional<std::string> path;
};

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
    if (value == nullptr || value[0] != '/') return {};
    return WithSlash(value) + suffix;
}

std::string Resolve() {
    if (char* sdlPath = SDL_GetPrefPath(kOrganisation, kApplication)) {
        std::string path = WithSlash(sdlPath);
        SDL_free(sdlPath);
        return path;
    }
    // Copied before anything else runs, since a later SDL call may overwrite the message.
    const std::string sdlError = SDL_GetError();

    // The same folders SDL itself would use on Linux, so that a run which
    // fell back still finds what earlier runs stored.
    for (const std::string& candidate : {FromEnvironment("XDG_DATA_HOME", "quillmere/grinwick/"),
                                         FromEnvironment("HOME", ".local/share/quillmere/grinwick/")}) {
        if (!candidate.empty() && Create(candidate)) {
            Log::Error("DataFolder: SDL gave no data folder (" + sdlError + "); using " + candidate);
            return candidate;
        }
    }

    std::error_code ec;
    // With ec a missing temporary folder is reported rather than thrown, and "/tmp" takes its
    // place.
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    std::string last = WithSlash(ec ? std::string("/tmp") : temp.string()) + "grinwick/";
    Create(last);
    Log::Error("DataFolder: no data folder could be found (" + sdlError + "); using " + last +
               ", which may not be kept after this run");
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
