#include "platform/storage/UrlOpener.h"

#include <SDL.h>

#include <array>
#include <mutex>
#include <string_view>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Scheme {
    std::string_view prefix;
    // http and https must name a host ("https://x"), not just a path.
    bool needsAuthority;
};

constexpr std::array<Scheme, 4> kSchemes = {{
    {"market:", false},
    {"https:", true},
    {"http:", true},
    {"mailto:", false},
}};

struct UrlOpenerState {
    std::mutex mutex;
    std::function<bool(const std::string&)> handler;
};

UrlOpenerState& State() {
    static UrlOpenerState state;
    return state;
}

bool OpenWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("UrlOpener: the system could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// The address as it may appear in a log line: a refused one may hold line
// breaks or other bytes that would garble the log.
std::string Printable(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    for (const Scheme& scheme : kSchemes) {
        if (!url.starts_with(scheme.prefix)) continue;
        std::string_view rest = std::string_view(url).substr(scheme.prefix.size());
        if (scheme.needsAuthority) return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
        return !rest.empty();
    }
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Error("UrlOpener: refused to open \"" + Printable(url) + "\"");
        return false;
    }

    std::function<bool(const std::string&)> handler;
    {
        UrlOpenerState& state = State();
        std::lock_guard lock(state.mutex);
        handler = state.handler;
    }
    Log::Info("UrlOpener: opening " + url);
    // The handler runs outside the lock, so it may itself replace the handler.
    bool opened = handler ? handler(url) : OpenWithSystem(url);
    if (!opened && handler) Log::Error("UrlOpener: could not open " + url);
    return opened;
}

void UrlOpener::SetHandlerForTests(std::function<bool(const std::string&)> handler) {
    UrlOpenerState& state = State();
    std::lock_guard lock(state.mutex);
    state.handler = std::move(handler);
}

}  // namespace engine
