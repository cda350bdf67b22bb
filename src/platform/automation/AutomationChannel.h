#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/automation/AutomationCommand.h"

namespace engine {

class Application;

// Lets a script outside the program play the game: one JSON command per line in, one JSON answer per
// line out (the README lists the commands and their limits). Headless, the game advances only when a
// command says so; in a window it runs on and the commands are handled between frames.
//
// Every line gets an answer that tells the truth: `{"ok":true,"cmd":...}` with the command's results,
// or `{"ok":false,"kind":...,"error":...}` where the kind says what happened:
//   "command"  the line was refused; nothing of it ran and the game goes on;
//   "timeout"  wait_scene ran its frames and the scene did not come;
//   "failed"   the command ran but did not get its result (a screenshot that could not be written);
//   "game"     a fault of the game itself while it ran the command (an exception out of a frame or a
//              component). The channel stops after it: the frame was cut short, so nothing after it
//              could be trusted, and the program ends with kGameFaultStatus.
class AutomationChannel {
public:
    // The exit status of a run that ended on a fault of the game.
    static constexpr int kGameFaultStatus = 3;

    explicit AutomationChannel(Application& app);

    // Reads commands from `inputFd` until "quit", the end of the input or a fault of the game, and
    // answers each on `out`. Returns the program's exit status. The reader thread has ended when this
    // returns, whatever is still coming on `inputFd`.
    int Run(int inputFd, std::ostream& out);
    // Handles one command line and returns its answer (no newline).
    std::string Handle(std::string_view line);
    // In a browser's page, where there is no standard input: the page's script gets the channel as
    // one function, `Module.grinwickControl(line)`, which returns the answer. Only a page opened for
    // tests (index.html's `?automation`) starts it. Outside a browser it does nothing.
    void ServePage();

    bool QuitRequested() const { return quit_; }
    bool GameFaulted() const { return faulted_; }

private:
    std::string Execute(const AutomationCommand& command);
    void Step(std::int64_t frames);
    // Runs one frame outside any command (a window's own pace); a fault ends the channel.
    void FreeFrame();
    std::string GameFault(const std::string& cmd, const std::string& what);

    Application& app_;
    bool quit_ = false;
    bool faulted_ = false;
};

}  // namespace engine
