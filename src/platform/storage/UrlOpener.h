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
// The address goes to the desktop's opener (xdg-open, found on the PATH) as a
// single argument (no shell). A desktop without one, a program that cannot be
// started or an opener that ends with a failure (the address had no program to
// take it) is logged with the reason and kept for TakeFailure, so the game can
// tell the grown-up who asked; never fatal. Every address opened is logged at
// info level.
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

    // Whether some program of this desktop takes addresses of that scheme
    // ("market": is there a store app?). The web and mail always count (the
    // opener hands them to the browser and the mail program); others are asked
    // of xdg-mime. With a test handler and no scheme check set, every scheme counts.
    static bool CanOpenScheme(const std::string& scheme);
    static void SetSchemeCheckForTests(std::function<bool(const std::string&)> check);

    // The reason the last address could not be opened, once: empty when every
    // address so far opened (or the failure was taken already). An opener that
    // fails after a while (it runs on) reports here when it ends.
    static std::string TakeFailure();
};

}  // namespace engine
