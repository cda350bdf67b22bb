#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;

namespace engine {

class Camera;

// Draws a frame's DrawList through SDL's renderer: world units to pixels by the
// camera, textures uploaded on first use, runs of one texture in one call.
class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, const Camera* camera, int width, int height);
    // The last drawn frame as RGB rows top to bottom.
    bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgb);

private:
    SDL_Renderer* renderer_;
};

}  // namespace engine
