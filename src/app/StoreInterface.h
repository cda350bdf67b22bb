#pragma once

#include <string>

// One store the game is built for: the links to the game's own page, to the
// publisher's apps and to the maker's other app. Every store builds the same
// market: links and differs only in the game's identifier, so the links are
// made here from GetAppID() and a store only names its identifier.
//
// The links open through engine::UrlOpener; the parental gate in front of them
// is the caller's business.
class StoreInterface {
public:
    virtual ~StoreInterface() = default;

    // The game's own store page, to rate it.
    virtual void Rate();
    // The list of the publisher's apps.
    virtual void OtherApps();
    // The page of the maker's other app.
    virtual void Cross();
    // The game's package identifier in this store.
    virtual std::string GetAppID() = 0;
    // The game's page on the web (a setting of the build), where a desktop without a store app
    // sends the store links.
    static std::string WebPage();

protected:
    // Opens the link, or the game's web page for a market: link where no store app takes
    // it; false when nothing opened (logged, and kept for the grown-up's notice).
    static bool OpenLink(const std::string& url);
};
