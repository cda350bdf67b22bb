#pragma once

#include <cstddef>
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
    // Uploads the texture ahead of its first draw, at most about `byteBudget` bytes of its pixels
    // this call (whole rows, at least one): a large picture goes up in bands over several calls, so
    // no single frame stalls on it. True once the driver's copy is up to date; a draw before that
    // sends the rest.
    bool Prepare(const Texture& texture, std::size_t byteBudget = SIZE_MAX);
    // The last drawn frame as RGB rows top to bottom.
    bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgb);
    // Returns once the frame drawn so far has been rasterised. Without a
    // display to pace it, a run that draws every frame would otherwise queue
    // frames in the driver faster than its threads finish them, each one
    // holding its buffers.
    void WaitForFrame();
    // Driver textures made so far, and those let go of and kept for the next picture of their size.
    static std::uint64_t TexturesMade();
    static std::size_t SpareCount();

private:
    SDL_Renderer* renderer_;
    // The last frame's buffers, cleared and refilled each frame so a warm frame allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> batch_;
};

}  // namespace engine
