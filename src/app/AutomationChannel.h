#pragma once

#include <condition_variable>
#include <deque>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend/sdl/Application.h"

namespace app {

// Lets a script outside the program play the game: one JSON command per line on
// standard input, one JSON answer per line on standard output. Headless, the game
// advances only when a command says so; in a window it runs on and the commands
// are handled between frames. Malformed lines get an error answer and the game goes on.
//
// Commands ("cmd"):
//   {"cmd":"frames","n":10}            advance whole frames
//   {"cmd":"seconds","t":2.5}          advance game frames for that long
//   {"cmd":"tap","x":..,"y":..}        press and release (two frames)
//   {"cmd":"press"|"move"|"release","x":..,"y":..}
//        common fields: "space":"screen" (pixels, y up; default) or "world";
//        "pointer":"mouse" (default) or "touch" with "finger":N
//   {"cmd":"key","key":"Escape"|"Space"|"Menu"|"Return"|"F11"}   press and release
//   {"cmd":"screenshot","path":"out.png"}
//   {"cmd":"state"}                    the scene and every active object
//   {"cmd":"wait_scene","name":"Menu","timeout":30}   advance until that scene is shown
//   {"cmd":"quit"}
class AutomationChannel {
public:
    AutomationChannel(engine::Application& app, std::istream& in, std::ostream& out);
    ~AutomationChannel();

    // Runs until "quit" or the end of the input; returns the exit status.
    int Run();
    // Handles one command line and returns its answer (no newline).
    std::string Handle(const std::string& line);
    bool QuitRequested() const { return quit_; }

private:
    void ReaderLoop();
    void Step(int frames);

    engine::Application& app_;
    std::istream& in_;
    std::ostream& out_;
    bool quit_ = false;

    // Lines read by the reader thread, handed to the main thread.
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::string> lines_;
    bool inputClosed_ = false;
};

}  // namespace app
