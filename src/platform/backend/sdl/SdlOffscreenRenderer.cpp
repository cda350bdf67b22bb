/*
 * Lets the engine draw a camera's view into a texture and get its pixels, using the application's
 * own renderer and drawer. Install only registers a lambda; each later call checks the renderer,
 * collects a fresh draw list, draws it, reads it back and restores the previous target.
 */
#include "platform/backend/sdl/SdlOffscreenRenderer.h"

#include <SDL.h>

#include <string>

#include "platform/backend/sdl/DriverAllocations.h"
#include "platform/backend/sdl/SdlDrawer.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void SdlOffscreenRenderer::Install(SDL_Renderer* renderer, SdlDrawer* drawer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // Id 0 stands for no window, and the hook then fails on every call.
    const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
    OffscreenRenderer::SetHook([renderer, drawer, windowId](const Camera& camera, int width, int height,
                                                             std::vector<std::uint8_t>& rgb) {
        // Window ids are never reused in a run: a live window with this id still has this renderer.
        SDL_Window* live = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
        // Compares the pointer without using it, since the renderer may be gone by now.
        if (!live || SDL_GetRenderer(live) != renderer) {
            Log::Error("Off-screen rendering after the drawing backend closed");
            return false;
        }
        [[maybe_unused]] DriverAllocations driver;
        if (!SDL_RenderTargetSupported(renderer)) {
            Log::Error("This renderer cannot draw off screen");
            return false;
        }
        SDL_Texture* target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!target) {
            Log::Error(std::string("Could not create an off-screen target: ") + SDL_GetError());
            return false;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        bool ok = SDL_SetRenderTarget(renderer, target) == 0;
        if (ok) {
            DrawList list;
            RenderSystem::Get().Collect(list);
            drawer->Draw(list, &camera, width, height);
            // Must run while the target is still set, because SDL reads pixels from the current
            // render target.
            ok = drawer->ReadPixels(width, height, rgb);
        } else {
            Log::Error(std::string("Could not draw off screen: ") + SDL_GetError());
        }
        // Reached on failure as well, and before the texture is destroyed, so the renderer is not
        // left drawing into it.
        SDL_SetRenderTarget(renderer, previous);
        SDL_DestroyTexture(target);
        return ok;
    });
}

}  // namespace engine
