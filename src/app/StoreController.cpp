#include "app/StoreController.h"

#include <algorithm>

#include "app/RunState.h"
#include "app/Store_GooglePlay.h"
#include "app/Store_Zumbly.h"
#include "platform/core/Log.h"

#ifndef GRINWICK_STORE_PUBLISHER
#define GRINWICK_STORE_PUBLISHER "Quillmere Games"
#endif


namespace {

// A Huawei build has no store variant: its links would lead into a store the
// build was not made for, so they open nothing and leave a line in the log.
void NoStore(const char* link) {
    engine::Log::Info(std::string("StoreController: no store links in this build; ") + link + " opens nothing");
}

}  // namespace

StoreController::STORE_TYPE StoreController::StoreType() { return static_cast<STORE_TYPE>(RunState::Current().store.type); }

void StoreController::SetStoreType(STORE_TYPE type) {
    RunState::Store& store = RunState::Current().store;
    store.type = type;
    store.interface.reset();  // the next link makes the new store's
}

StoreInterface* StoreController::Interface() {
    std::unique_ptr<StoreInterface>& _sInterface = RunState::Current().store.interface;
    if (!_sInterface) {
        switch (StoreType()) {
            case googlePlay:
                _sInterface = std::make_unique<Store_GooglePlay>();
                break;
            case zumbly:
                _sInterface = std::make_unique<Store_Zumbly>();
                break;
            case huawei:
                break;
        }
    }
    return _sInterface.get();
}

void StoreController::Rate() {
    if (StoreInterface* store = Interface()) {
        store->Rate();
    } else {
        NoStore("Rate");
    }
}

void StoreController::OtherApps() {
    if (StoreInterface* store = Interface()) {
        store->OtherApps();
    } else {
        NoStore("OtherApps");
    }
}

void StoreController::Cross() {
    if (StoreInterface* store = Interface()) {
        store->Cross();
    } else {
        NoStore("Cross");
    }
}

std::string StoreController::GetAppID() {
    if (StoreInterface* store = Interface()) return store->GetAppID();
    // The share text still names the game: by its identifier on Google Play.
    return Store_GooglePlay().GetAppID();
}

std::string StoreController::PublisherName() { return GRINWICK_STORE_PUBLISHER; }

std::string StoreController::PublisherQuery() { return PublisherQuery(PublisherName()); }

std::string StoreController::PublisherQuery(std::string query) {
    std::replace(query.begin(), query.end(), ' ', '+');
    return query;
}
