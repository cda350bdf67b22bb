#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Camera;

// Draws what a camera sees into a picture of any pixel size, away from the screen
// (the photo of a dressed-up tooth). The drawing backend installs the hook when it
// starts; without one (logic tests) every call fails with an error line.
class OffscreenRenderer {
public:
    // Renders `camera` into an off-screen target of width × height pixels and reads it back
    // as RGB rows top to bottom; false when it could not.
    using Hook = std::function<bool(const Camera& camera, int width, int height, std::vector<std::uint8_t>& rgb)>;

    static void SetHook(Hook hook);
    static bool Available();

    // The camera's view (the main camera's when null) as RGB pixels, rows top to bottom.
    static bool Render(const Camera* camera, int width, int height, std::vector<std::uint8_t>& rgb);
    // Renders and writes a PNG file (atomically, creating its folder).
    static bool RenderToPng(const Camera* camera, int width, int height, const std::string& path);
};

}  // namespace engine
