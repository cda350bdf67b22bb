#pragma once

namespace engine {

// The drawable size of the window or device screen in pixels, kept up to date by the backend.
class Screen {
public:
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Taller than wide reads as portrait; desktops are landscape.
    static Orientation GetOrientation();
};

}  // namespace engine
