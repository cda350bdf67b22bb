#pragma once

#include <optional>
#include <string>

namespace engine {

// The folder where the game keeps what outlives a run (settings, the photo of
// the image game). Always ends with '/'; the folder exists once Path() returns
// (unless the system refused to create it, which is logged).
class DataFolder {
public:
    // Chosen on first use and kept for the run: $XDG_DATA_HOME/quillmere/grinwick/
    // (an absolute XDG_DATA_HOME only: the XDG rules ignore a relative one), else
    // ~/.local/share/quillmere/grinwick/ under HomeFolder(). Without a home, a new
    // folder only this user may open, under the temporary folder, with a name no
    // one can guess (kept for this run only); each fallback is logged.
    static std::string Path();
    // The user's home: HOME when it is a full path, else the folder the system's
    // account record names; empty when neither is a folder.
    static std::string HomeFolder();

    // Uses the given folder instead (created when missing). An empty folder
    // forgets the kept path, so the next Path() asks SDL again.
    static void SetPathForTests(const std::string& folder);
    // What the account record says for HomeFolder (empty: none); nullopt asks the system again.
    static void SetAccountHomeForTests(std::optional<std::string> home);
};

}  // namespace engine
