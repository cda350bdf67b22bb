#pragma once

#include "app/StoreInterface.h"

// The Google Play build.
class Store_GooglePlay : public StoreInterface {
public:
    std::string GetAppID() override;
};
