/*
 * Draws a random picture name from the list, then lets the base class show it.
 */
#include "games/BgPlaneTextureController.h"

#include "platform/core/Random.h"

void BgPlaneTextureController::UpdateImage() {
    if (!pngNameArr.empty()) {
        pngName = pngNameArr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pngNameArr.size())))];
    }
    PlaneTextureController::UpdateImage();
}
