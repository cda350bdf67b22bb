#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What every JSON we read from outside is held to before it is parsed, and how a refused
// value is shown. nlohmann's own printer and comparisons recurse once per level, so a value
// nested a hundred thousand deep would overflow the stack in the very message that refuses it.
class JsonLimits {
public:
    // Deeper than any file or command of ours needs by far.
    static constexpr int kMaxDepth = 64;

    // What is wrong with the text before it reaches the parser: nesting beyond kMaxDepth, or a
    // NUL byte (where the parser would silently stop reading and take what came before).
    // Nothing when neither; a syntax fault is left to the parser to name.
    static std::optional<std::string> Fault(std::string_view text);

    // The value as JSON text, cut to about `maxChars` with "..." at the end: walks only as
    // much of it as it prints, so its depth and size do not matter.
    static std::string Shown(const nlohmann::json& value, std::size_t maxChars = 40);
};

}  // namespace engine
