#pragma once

#include <string>

namespace engine {

// The user's folder for pictures, where a desktop share keeps its copies. Nothing here creates the
// folder itself: a user without one has chosen not to have one.
class PicturesFolder {
public:
    // Ends with '/', or empty when there is none to be found. In order: the folder set for tests;
    // $XDG_PICTURES_DIR when it is an absolute path; the XDG_PICTURES_DIR line of
    // $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), "$HOME/..." expanded;
    // $HOME/Pictures.
    static std::string Path();
    // Uses the given folder instead; an empty folder goes back to looking it up.
    static void SetPathForTests(const std::string& folder);
};

}  // namespace engine
