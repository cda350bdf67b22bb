#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game.
struct ProgramOptions {
    bool headless = false;
    bool fullscreen = false;
    bool handheld = false;
    bool drawEveryFrame = false;
    bool help = false;
    bool version = false;
    // The help as a manual page (roff), from which the build makes the installed one.
    bool manPage = false;
    bool control = false;
    // Developer builds: Space completes the running mini-game at once.
    bool devKeys = false;
    // Print the levels whose scene is built, one a line (the menu last), and quit.
    bool listLevels = false;
    int width = 1280;
    int height = 720;
    std::optional<std::uint64_t> seed;
    std::string level;
    std::optional<float> duration;
    std::string screenshot;
    float screenshotAt = 0.0f;
    std::string assetDir;
    std::string dataDir;
    // Addresses the game would open go into this file, one a line, and nothing opens (scripts).
    std::string recordLinks;
    // Developer tools: the rig viewer scene for a rig, and a headless contact sheet of its clips.
    std::string rigViewer;
    std::string contactSheet;
    // A headless sheet of every tooth look, a PNG per page, written into this folder.
    std::string lookSheet;
    // Writes every frame's step and input event, with the seed, into this file.
    std::string record;
    // A frame-timing report written into this file when the run ends.
    std::string stats;
    // Plays a recording back headless and prints a hash of the final state.
    std::string replay;
    // With --replay: take a recording cut short (a crashed or killed run's) and play what it holds.
    bool unfinished = false;

    // Whether this program was built for developers: their scenes, tools and keys are in it. The
    // release program (and a distribution's package) has none of them, nor their options.
    static const bool kDeveloperBuild;
    static const char* const kVersion;
    // The look sheet's scene, and the screen at which one of its pages fills the picture at one pixel
    // per world unit: --look-sheet starts there (the developer scene takes them from here).
    static constexpr const char* kLookSheetScene = "LookSheet";
    static constexpr int kLookSheetPageWidth = 1800;
    static constexpr int kLookSheetPageHeight = 2560;

    // Parses argv (without the program name); on failure returns nullopt with `error` set. A
    // developer option in a program built without them is an unknown option.
    static std::optional<ProgramOptions> Parse(const std::vector<std::string>& args, std::string& error,
                                               bool developerBuild = kDeveloperBuild);
    // The --help text; the manual page and --version say the same from the same table.
    static std::string Usage(bool developerBuild = kDeveloperBuild);
    static std::string ManPage(bool developerBuild = kDeveloperBuild);
    static std::string VersionText();
};

}  // namespace app
