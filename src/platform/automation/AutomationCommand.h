#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Vec2.h"
#include "platform/input/Key.h"

namespace engine {

// One line of the automation channel, read and checked whole before anything of it runs: a line that
// cannot be carried out as written is refused, with a message that names the field, its limit and
// the offending text (escaped, so the answer is always well-formed).
struct AutomationCommand {
    enum class Kind { Frames, Seconds, Tap, Press, Move, Release, Key, Focus, Window, Screenshot, State, WaitScene, Quit };

    // The limits, stated in the README as well.
    static constexpr std::int64_t kMaxFrames = 1000000;
    static constexpr double kMaxSeconds = 36000.0;
    static constexpr double kMaxWaitSeconds = 3600.0;
    static constexpr double kDefaultWaitSeconds = 30.0;
    static constexpr std::int64_t kMaxFinger = 2147483647;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Kind kind = Kind::Quit;
    std::string name;  // the "cmd" text

    // Frames: "n"; Seconds: "t" in whole frames; WaitScene: the most frames to wait ("timeout").
    std::int64_t frames = 0;
    double seconds = 0.0;  // Seconds and WaitScene, as given

    // Pointer commands: the point, in world units when `world`, else screen pixels with y up.
    Vec2 point;
    bool world = false;
    bool touch = false;
    std::int64_t finger = 1;

    engine::Key key = engine::Key::Count;
    bool focused = true;
    int width = 0, height = 0;  // Window: the new size in pixels
    static constexpr std::int64_t kMinSide = 64;
    static constexpr std::int64_t kMaxSide = 16384;
    std::string text;  // Screenshot: the path; WaitScene: the scene's name

    // Reads a line. On failure returns false with `error` set; `name` holds the command's name when the
    // line got as far as naming one.
    static bool Parse(std::string_view line, AutomationCommand& out, std::string& error);
};

}  // namespace engine
