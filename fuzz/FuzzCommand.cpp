// A line of the automation channel: any bytes give a command or a refusal, and a refusal's message
// is well-formed UTF-8 of bounded length, whatever the line (its nesting, its size, its bytes).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/automation/AutomationCommand.h"
#include "platform/automation/PrintableText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    engine::AutomationCommand command;
    std::string error;
    if (!engine::AutomationCommand::Parse(line, command, error)) {
        if (error.empty() || error.size() > 2000 || engine::FirstNonUtf8Byte(error) != std::string::npos) std::abort();
        return 0;
    }
    using K = engine::AutomationCommand::Kind;
    // The most frames a command runs: "seconds" at its limit (more than "frames" may ask for).
    const auto most = std::llround(engine::AutomationCommand::kMaxSeconds / engine::AutomationCommand::kFrameSeconds);
    if (command.frames < 0 || command.frames > std::max<long long>(most, engine::AutomationCommand::kMaxFrames)) std::abort();
    if (command.finger < 0 || command.finger > engine::AutomationCommand::kMaxFinger) std::abort();
    if (!std::isfinite(command.point.x) || !std::isfinite(command.point.y)) std::abort();
    if ((command.kind == K::Screenshot || command.kind == K::WaitScene) &&
        (command.text.empty() || command.text.find('\0') != std::string::npos)) {
        std::abort();
    }
    return 0;
}
