#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dev {

// A developer scene that shows one rig and plays its clips one after another (a clip
// that loops runs two passes), logging each clip and every trigger event, so rigs and
// clips can be reviewed by eye. It also writes contact sheets: rows of poses, one row
// per clip, for reviewing a rig without a window.
class RigViewer {
public:
    static constexpr const char* kSceneName = "RigViewer";

    // The rig the scene shows when it is next built ("Rigs/<name>").
    static void SetRig(std::string name);
    static const std::string& Rig();
    static void BuildScene();

    // Draws the current frame and returns it as RGB rows, top row first.
    using Capture = std::function<bool(std::vector<std::uint8_t>& rgb, int& width, int& height)>;
    // With the scene shown: for every clip in order, `columns` poses spread evenly from its
    // first frame to its last, each clip starting from the end pose of the clips before it
    // (as the scene plays them). Writes the sheet as a PNG and prints what each row shows.
    // False when the scene shows no rig or a capture or the write fails.
    static bool WriteContactSheet(const std::string& path, const Capture& capture, int columns = 6);
};

}  // namespace dev
