#pragma once

#include <string>

namespace engine {

// What only a browser's page does for the game: keeping the data folder in the browser's own storage,
// handing a photo to the person and opening a link beside the game. The page (index.html) mounts the
// data folder on IndexedDB and reads it back before the game starts; these calls are the game's side.
// Outside a browser there is nothing to call: each does nothing and says so (false).
class BrowserPage {
public:
    // Whether the program runs in a browser's page.
    static bool InBrowser();
    // Writes the data folder to IndexedDB after a file in it was written whole. The browser writes
    // in the background; a write asked for while one runs follows it, so the last state always lands.
    static void Persist();
    // Opens the address in a new tab (or the mail program for mailto:), never in the game's own tab.
    static bool OpenInNewTab(const std::string& url);
    // Gives the person the picture: the system's share sheet where the browser offers one for files,
    // else a download named `name`. Nothing is sent anywhere. False when the file cannot be read.
    static bool OfferPicture(const std::string& file, const std::string& name, const std::string& text);
};

}  // namespace engine
