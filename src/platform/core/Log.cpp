/*
 * Info and Error both go through Write, which echoes to stderr when echo is on and then stores the
 * line in one process-wide state, the one that Lines, Contains and Clear work on. Turning the echo
 * off affects stderr only: lines are still kept.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kKeptLines = 4096;

struct LogState {
    std::vector<Log::Line> lines;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

const std::vector<Log::Line>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }

bool Log::Contains(std::string_view fragment) {
    for (const Line& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool Log::Contains(Level level, std::string_view fragment) {
    for (const Line& line : State().lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::Write(Level level, std::string_view text) {
    LogState& state = State();
    if (state.echo) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "%s %.*s\n", level == Level::Error ? "[error]" : "[info] ", static_cast<int>(text.size()),
                     text.data());
    }
    // With 4096 lines kept, the next message removes the oldest 2048 and is then appended, leaving
    // 2049.
    if (state.lines.size() >= kKeptLines) {
        // Drop the older half at once so that logging stays cheap on average.
        state.lines.erase(state.lines.begin(), state.lines.begin() + kKeptLines / 2);
    }
    state.lines.push_back({level, std::string(text)});
}

}  // namespace engine
