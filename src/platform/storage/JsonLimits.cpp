#include "platform/storage/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Appends the value to `out` until `out` holds `limit` characters. Every level adds at least
// one character before it descends, so the recursion is no deeper than `limit`.
void Print(const Json& value, std::size_t limit, std::string& out) {
    if (out.size() >= limit) return;
    if (value.is_array() || value.is_object()) {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() < limit; ++it) {
            if (!first) out += ',';
            first = false;
            if (object) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ":";
            Print(*it, limit, out);
        }
        out += object ? '}' : ']';
    } else if (value.is_string()) {
        // Only the part that can show is encoded; a long text is cut before, not after.
        const auto& text = value.get_ref<const std::string&>();
        out += Json(text.substr(0, limit - out.size())).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += value.dump();
    }
}

}  // namespace

std::optional<std::string> JsonLimits::Fault(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return "a NUL byte at byte " + std::to_string(i);
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return "nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " + std::to_string(i);
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

std::string JsonLimits::Shown(const nlohmann::json& value, std::size_t maxChars) {
    std::size_t keep = maxChars > 3 ? maxChars - 3 : 0;
    std::string out;
    // One past `maxChars` tells a value that fits from one that was cut.
    Print(value, maxChars + 1, out);
    if (out.size() > maxChars) {
        // Never half a character: the cut backs up to the start of one.
        while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0u) == 0x80u) --keep;
        out = out.substr(0, keep) + "...";
    }
    return out;
}

}  // namespace engine
