#pragma once

#include <functional>

namespace engine {

// Runs the program's frames until one says to stop. On a desktop that is a plain loop on the
// calling thread. A browser's page must hand the thread back to the browser after every frame (or
// it draws nothing and hears no touch), so there the browser's own frame callback runs each one,
// at the display's pace; Run does not return there, and the calling function's locals live on for
// the frames to use.
class FrameLoop {
public:
    // `frame` runs one frame and returns false to stop.
    static void Run(std::function<bool()> frame);
    // Hands the thread to the browser for good without running frames, keeping the calling
    // function's locals alive: for a page whose frames a script runs (the automation channel).
    // On a desktop it returns at once.
    static void KeepPageAlive();
};

}  // namespace engine
