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
    bool control = false;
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

    // Parses argv (without the program name); on failure returns nullopt with `error` set.
    static std::optional<ProgramOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace app
