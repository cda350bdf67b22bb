#pragma once

#include <memory>
#include <string>

#include "app/StoreInterface.h"

// The game's links into the application store, forwarded to the variant for the
// store this build is made for. Callers put the parental gate in front.
class StoreController {
public:
    enum STORE_TYPE { googlePlay = 0, huawei = 1, zumbly = 2 };

    // The store of this build (the run's state keeps it): the variant is made at the first link after.
    static STORE_TYPE StoreType();
    static void SetStoreType(STORE_TYPE type);

    static void Rate();
    static void OtherApps();
    static void Cross();
    // The game's identifier in the build's store, also quoted in the shared photo's text.
    static std::string GetAppID();

    // The publisher's name as the build sets it, and as it goes into a search
    // link: every space written as "+".
    static std::string PublisherName();
    static std::string PublisherQuery();
    // A publisher's name as it goes into a search link.
    static std::string PublisherQuery(std::string publisherName);

private:
    // The variant for the store type, made on first use; null for a store without one.
    static StoreInterface* Interface();
};
