#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's diagnostic log: two levels, written to stderr and kept in
// memory (the newest lines only) so tests can read what was logged.
class Log {
public:
    enum class Level { Info, Error };

    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // The kept lines, oldest first.
    static const std::vector<Line>& Lines();
    static void Clear();
    // True when a kept line contains the fragment (at the given level).
    static bool Contains(std::string_view fragment);
    static bool Contains(Level level, std::string_view fragment);

    // Tests turn the stderr echo off to keep their output readable.
    static void SetEcho(bool echo);

private:
    static void Write(Level level, std::string_view text);
};

}  // namespace engine
