/*
 * Indexes the asset folder once and answers look-ups from memory. SetRoot() walks the folder and
 * fills two maps, one keyed by the full relative path and one by that path without its extension,
 * then swaps them in under an exclusive lock. Every look-up goes through Find(), which checks the
 * path, searches both maps under a shared lock and returns a copy of the file's location. The load
 * methods then read that file through FileIo with no lock held. Files added to the folder later
 * are not found until SetRoot() runs again.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Which file wins when several share a name without extension: lower first.
constexpr std::array<std::string_view, 6> kPreferredExtensions = {"png", "ogg", "wav", "json", "txt", "ttf"};

struct StemEntry {
    std::string file;       // absolute path on disk
    std::string extension;  // lower case, without the dot
    // An extension outside the list gets 6, so it loses to each listed one.
    std::size_t rank;       // index in kPreferredExtensions, or its size for the rest
};

// The mutex guards all three other members, which SetRoot() replaces together so that a reader
// never sees a root from one index and files from another.
struct ResourcesState {
    std::shared_mutex mutex;
    std::string root;
    // Relative path with extension -> file on disk.
    std::unordered_map<std::string, std::string> byName;
    // Relative path without its last extension -> the preferred file.
    std::unordered_map<std::string, StemEntry> byStem;
};

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::size_t Rank(const std::string& extension) {
    auto it = std::find(kPreferredExtensions.begin(), kPreferredExtensions.end(), extension);
    return static_cast<std::size_t>(it - kPreferredExtensions.begin());
}

// Gives a total order over files that share a stem, so the winner does not depend on the order in
// which the file system lists them. "ui.png" (rank 0) beats "ui.json" (rank 3); two unlisted
// extensions are compared by name.
bool Prefer(const StemEntry& a, const StemEntry& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.extension != b.extension) return a.extension < b.extension;
    return a.file < b.file;  // "ui.PNG" beside "ui.png": still one fixed answer
}

bool IsHidden(const fs::path& path) {
    std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// Missing is a silent miss, while Refused makes Find() log an error.
enum class PathCheck { Ok, Missing, Refused };

// Whether a path as the game gives it can name something under the root.
PathCheck Check(const std::string& path) {
    if (path.empty()) return PathCheck::Missing;
    if (path.front() == '/') return PathCheck::Refused;
    PathCheck result = PathCheck::Ok;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = path.find('/', start);
        std::string_view segment(path.data() + start, (end == std::string::npos ? path.size() : end) - start);
        if (segment == "..") return PathCheck::Refused;
        // The loop goes on after a Missing segment because a later ".." must still be refused:
        // "a//../b" ends as Refused, not Missing. A trailing '/' leaves an empty last segment, so
        // "a/" is Missing.
        if (segment.empty() || segment == ".") result = PathCheck::Missing;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

std::optional<std::string> Find(const std::string& path) {
    switch (Check(path)) {
        case PathCheck::Missing:
            return std::nullopt;
        case PathCheck::Refused:
            Log::Error("Resources: refused \"" + path + "\", which leaves the asset folder");
            return std::nullopt;
        case PathCheck::Ok:
            break;
    }
    ResourcesState& state = State();
    std::shared_lock lock(state.mutex);
    // The exact name goes first, so a file really called "table.v2" is chosen over "table.v2.json"
    // when "table.v2" is asked for.
    if (auto it = state.byName.find(path); it != state.byName.end()) return it->second;
    if (auto it = state.byStem.find(path); it != state.byStem.end()) return it->second.file;
    return std::nullopt;
}

}  // namespace

bool Resources::SetRoot(const std::string& folder) {
    // Built in locals without the lock, so look-ups keep using the old index during the walk. On
    // failure these still replace it, holding whatever was gathered so far, or nothing when the
    // folder is not one.
    std::unordered_map<std::string, std::string> byName;
    std::unordered_map<std::string, StemEntry> byStem;
    std::string indexedRoot = folder;
    bool ok = true;

    if (!folder.empty()) {
        std::error_code ec;
        const fs::path root = fs::absolute(folder, ec).lexically_normal();
        indexedRoot = root.string();
        if (ec || !fs::is_directory(root, ec)) {
            Log::Error("Resources: " + folder + " is not a folder");
            ok = false;
        } else {
            // Subfolders that deny access are passed over and do not make the result false.
            fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
            // Each increment sets ec anew, so an error from querying a single entry does not end
            // the walk; a failed step does.
            for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                const fs::directory_entry& entry = *it;
                if (IsHidden(entry.path())) {
                    // Only an entry's own name is tested for a leading dot, so without this the
                    // files inside a hidden folder would be indexed.
                    if (entry.is_directory(ec)) it.disable_recursion_pending();
                    continue;
                }
                if (!entry.is_regular_file(ec)) continue;

                // Generic form uses '/' on every platform, as the paths given to Find() do.
                const std::string relative = entry.path().lexically_relative(root).generic_string();
                const std::string file = entry.path().string();
                byName.emplace(relative, file);

                // The extension starts at the last dot of the file name, if that
                // dot is not its first character (hidden names are skipped above).
                std::size_t slash = relative.rfind('/');
                std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
                std::size_t dot = relative.rfind('.');
                // A dot may also belong to a folder: in "v1.2/readme" the last dot is at 2 and the
                // name starts at 5, so the file has no extension and is reachable by its exact
                // name alone.
                if (dot == std::string::npos || dot <= nameStart) continue;

                StemEntry candidate;
                candidate.file = file;
                candidate.extension = Lower(std::string_view(relative).substr(dot + 1));
                candidate.rank = Rank(candidate.extension);
                // emplace leaves an entry that is already there, and candidate is passed as a copy
                // so it can still be compared and moved below. If "ui.json" came first, "ui.png"
                // replaces it, and a later "ui.wav" (rank 2) does not.
                auto [slot, inserted] = byStem.emplace(relative.substr(0, dot), candidate);
                if (!inserted && Prefer(candidate, slot->second)) slot->second = std::move(candidate);
            }
            if (ec) {
                Log::Error("Resources: cannot read all of " + root.string() + ": " + ec.message());
                ok = false;
            }
            Log::Info("Resources: " + std::to_string(byName.size()) + " files under " + root.string());
        }
    }

    ResourcesState& state = State();
    std::unique_lock lock(state.mutex);
    state.root = std::move(indexedRoot);
    state.byName = std::move(byName);
    state.byStem = std::move(byStem);
    return ok;
}

std::string Resources::Root() {
    ResourcesState& state = State();
    std::shared_lock lock(state.mutex);
    return state.root;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::optional<std::string> file = Find(path);
    if (!file) return std::nullopt;
    FileIo::Error error;
    std::optional<std::string> text = FileIo::ReadText(*file, error);
    // The file was in the index but could not be read, so unlike an unknown path this is logged.
    if (!text) {
        Log::Error("Resources: \"" + path + "\": " + error.message);
        return std::nullopt;
    }
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
    std::optional<std::string> file = Find(path);
    if (!file) return std::nullopt;
    FileIo::Error error;
    std::optional<std::vector<std::uint8_t>> bytes = FileIo::ReadBytes(*file, error);
    if (!bytes) Log::Error("Resources: \"" + path + "\": " + error.message);
    return bytes;
}

std::optional<std::string> Resources::FilePath(const std::string& path) { return Find(path); }

// Asks the index, not the disk. A refused path is logged here too, since Find() does the logging.
bool Resources::Exists(const std::string& path) { return Find(path).has_value(); }

}  // namespace engine
