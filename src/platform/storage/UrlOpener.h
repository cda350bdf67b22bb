#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens an address outside the game: a store page, a web page or the mail
// program. Only addresses of the kinds the game builds itself pass:
//   market:<something>, https://<something>, http://<something>, mailto:<something>
// with the scheme in lower case and printable ASCII only (no spaces, no
// control characters, nothing above 0x7E: callers percent-encode). Anything
// else is refused with an error line. The parental gate in front of every
// caller is the caller's business; this is the last line of defence.
//
// The address goes to SDL_OpenURL, which hands it to the system's opener as a
// single argument (no shell); a failure there is logged and returned, never
// fatal. Every address opened is logged at info level.
class UrlOpener {
public:
    static bool Open(const std::string& url);

    // Replaces the system opener, so tests see what would open instead of
    // launching a browser. The handler gets the address unchanged and returns
    // whether it opened; an empty function restores the system opener.
    static void SetHandlerForTests(std::function<bool(const std::string&)> handler);

    // Whether Open would pass the address on (for tests and for callers that
    // want to check an address they built).
    static bool IsAllowed(const std::string& url);
};

}  // namespace engine
