#pragma once

#include <string>
#include <vector>

#include "games/PlaneTextureController.h"

// A background plane that shows one picture drawn at random from its list.
class BgPlaneTextureController : public PlaneTextureController {
public:
    std::vector<std::string> pngNameArr;

    // A name drawn from the list (the current one when the list is empty), then shown.
    void UpdateImage() override;
};
