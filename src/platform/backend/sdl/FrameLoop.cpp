#include "platform/backend/sdl/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

void RunOneFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

}  // namespace

void FrameLoop::Run(std::function<bool()> frame) {
    // Kept for the page's life: the browser calls back into it after Run has handed the thread over.
    static std::function<bool()> running;
    running = std::move(frame);
    // 0 frames a second: the browser's animation frames, so a hidden tab draws nothing at all.
    emscripten_set_main_loop_arg(RunOneFrame, &running, 0, 1);
}

void FrameLoop::KeepPageAlive() { emscripten_exit_with_live_runtime(); }

#else

void FrameLoop::Run(std::function<bool()> frame) {
    while (frame()) {
    }
}

void FrameLoop::KeepPageAlive() {}

#endif

}  // namespace engine
