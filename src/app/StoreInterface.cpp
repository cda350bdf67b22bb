/*
 * Builds market links from the store's identifier, the publisher's name or a fixed package, and
 * passes each to one opener that logs a failure.
 */
#include "app/StoreInterface.h"

#include "app/StoreController.h"
#include "platform/core/Log.h"
#include "platform/storage/UrlOpener.h"

void StoreInterface::Rate() { OpenLink("market://details?id=" + GetAppID()); }

// A publisher named "A B" is searched for as pub:A+B.
void StoreInterface::OtherApps() { OpenLink("market://search?q=pub:" + StoreController::PublisherQuery()); }

void StoreInterface::Cross() { OpenLink("market://details?id=com.ambertoll.hopmeadow"); }

bool StoreInterface::OpenLink(const std::string& url) {
    if (engine::UrlOpener::Open(url)) return true;
    engine::Log::Error("Store: could not open " + url);
    return false;
}
