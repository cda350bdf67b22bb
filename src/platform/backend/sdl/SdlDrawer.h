#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Vertex;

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
    // Uploads the texture now, as its first draw would (nothing when it is up to date).
    void Prepare(const Texture& texture);
    // The last drawn frame as RGB rows top to bottom.
    bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgb);
    // Returns once the frame drawn so far has been rasterised. Without a
    // display to pace it, a run that draws every frame would otherwise queue
    // frames in the driver faster than its threads finish them, each one
    // holding its buffers.
    void WaitForFrame();

private:
    SDL_Renderer* renderer_;
    // The last frame's buffers, cleared and refilled each frame so a warm frame allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> batch_;
};

}  // namespace engine
