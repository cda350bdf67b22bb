#include "app/StoreInterface.h"

#include "app/StoreController.h"
#include "platform/core/Log.h"
#include "platform/storage/UrlOpener.h"

void StoreInterface::Rate() { OpenLink("market://details?id=" + GetAppID()); }

// A publisher named "A B" is searched for as pub:A+B.
void StoreInterface::OtherApps() { OpenLink("market://search?q=pub:" + StoreController::PublisherQuery()); }

void StoreInterface::Cross() { OpenLink("market://details?id=com.ambertoll.hopmeadow"); }

#ifndef GRINWICK_WEB_PAGE
#define GRINWICK_WEB_PAGE "https://quillmere.com/grinwick"
#endif

std::string StoreInterface::WebPage() { return GRINWICK_WEB_PAGE; }

bool StoreInterface::OpenLink(const std::string& url) {
    std::string link = url;
    // A desktop without a store app has nothing to take a market: link; the game's web page
    // says the same to a grown-up (where to rate it, the makers' other games) in the browser.
    if (link.starts_with("market:") && !engine::UrlOpener::CanOpenScheme("market")) {
        engine::Log::Info("Store: no store app here takes " + link + "; opening the game's web page " + WebPage() +
                          " instead");
        link = WebPage();
    }
    if (engine::UrlOpener::Open(link)) return true;
    engine::Log::Error("Store: could not open " + link);
    return false;
}
