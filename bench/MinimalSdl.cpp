// The floor under the game's memory: a window and a renderer made exactly as the game's backend
// makes them (the same hints, flags and drivers, headless on SDL's off-screen driver through Mesa),
// one frame presented (or --frames N), nothing of the game's own. Its peak resident memory is what
// SDL, the GL stack and the C++ runtime cost on this machine; tools/perf/memory-share subtracts it
// from the game's peak to give the game's own share.
//
//   build/dev/bench/minimal_sdl --window 1920x1080 --frames 60
//
// Prints the renderer SDL chose and the peak resident memory (VmHWM) before it exits.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The process's peak resident memory in KiB, or -1 where /proc does not tell.
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--window WxH] [--frames N] [--windowed]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720, frames = 1;
    bool headless = true;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--window") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) return Usage(argv[0]);
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            frames = std::atoi(argv[++i]);
            if (frames < 1) return Usage(argv[0]);
        } else if (std::strcmp(argv[i], "--windowed") == 0) {
            headless = false;
        } else {
            return Usage(argv[0]);
        }
    }
    // As the game's headless mode: the drivers pinned unless the caller chose others.
    if (headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        std::fprintf(stderr, "Could not open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "Could not create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderClear(renderer);
        // The game's headless drawing reads a pixel back before each present, so the driver holds
        // one frame at most; the floor does the same.
        if (headless) {
            Uint8 pixel[4];
            const SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        }
        SDL_RenderPresent(renderer);
    }
    std::printf("minimal_sdl: %s, renderer %s, %dx%d, %d frames, peak resident %ld KiB\n", SDL_GetCurrentVideoDriver(),
                info.name ? info.name : "?", width, height, frames, PeakResidentKiB());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
