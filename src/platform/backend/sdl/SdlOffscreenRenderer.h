#pragma once

struct SDL_Renderer;

namespace engine {

class SdlDrawer;

// The off-screen hook of the SDL backend: a render-target texture of the asked size,
// the frame's draw list drawn into it through the application's drawer, the pixels
// read back and the screen made the target again.
class SdlOffscreenRenderer {
public:
    // Installs the hook for this renderer and drawer. The hook checks on every call that the
    // renderer's window still exists, so a stale hook after the application is gone only fails.
    static void Install(SDL_Renderer* renderer, SdlDrawer* drawer);
};

}  // namespace engine
