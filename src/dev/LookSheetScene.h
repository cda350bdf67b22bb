#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace dev {

// A developer scene that shows every look a tooth can wear, a page at a time (see
// LookSheetPages), with the game's own teeth, atlases and dressing code; and the writer of the
// whole sheet as PNG files for review without a window.
class LookSheetScene {
public:
    static constexpr const char* kSceneName = app::ProgramOptions::kLookSheetScene;
    // The screen size at which a page fills the picture at one pixel per world unit.
    static constexpr int kPageWidth = app::ProgramOptions::kLookSheetPageWidth;
    static constexpr int kPageHeight = app::ProgramOptions::kLookSheetPageHeight;

    static void BuildScene();

    // Draws the current frame and returns it as RGB rows, top row first.
    using Capture = std::function<bool(std::vector<std::uint8_t>& rgb, int& width, int& height)>;
    // Runs one frame; false when the program is closing.
    using RunFrame = std::function<bool()>;
    // With the scene shown: for every page, shows it, runs frames until its teeth have settled,
    // and writes "<folder>/<page file>.png", printing a line per page. False when the scene is not
    // shown, the folder cannot be made, a page does not settle, or a capture or write fails.
    static bool WritePages(const std::string& folder, const Capture& capture, const RunFrame& runFrame);
};

}  // namespace dev
