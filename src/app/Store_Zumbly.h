#pragma once

#include "app/StoreInterface.h"

// The Zumbly store's build.
class Store_Zumbly : public StoreInterface {
public:
    std::string GetAppID() override;
};
