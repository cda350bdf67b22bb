#pragma once

#include <memory>
#include <string>

#include "app/StoreInterface.h"

// The game's links into the application store, forwarded to the variant for the
// store this build is made for. Callers put the parental gate in front.
class StoreController {
public:
    enum STORE_TYPE { googlePlay = 0, huawei = 1, zumbly = 2 };

    // The store of this build. Set it before the first link: the variant is made then.
    static STORE_TYPE _storeType;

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

    // Back to the state at the start of a run (tests).
    static void ResetForTests();

private:
    // The variant for `_storeType`, made on first use; null for a store without one.
    static StoreInterface* Interface();

    static std::unique_ptr<StoreInterface> _sInterface;
};
