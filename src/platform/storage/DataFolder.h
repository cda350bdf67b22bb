#pragma once

#include <string>

namespace engine {

// The folder where the game keeps what outlives a run (settings, the photo of
// the image game). Always ends with '/'; the folder exists once Path() returns
// (unless the system refused to create it, which is logged).
class DataFolder {
public:
    // Asked of SDL (organisation "quillmere", application "grinwick") on first
    // use and kept for the run (on Linux $XDG_DATA_HOME/quillmere/grinwick/ or
    // ~/.local/share/quillmere/grinwick/). When SDL cannot give one, those two
    // are tried directly, then a folder under the system's temporary folder
    // (which may not persist); each fallback is logged.
    static std::string Path();

    // Uses the given folder instead (created when missing). An empty folder
    // forgets the kept path, so the next Path() asks SDL again.
    static void SetPathForTests(const std::string& folder);
};

}  // namespace engine
