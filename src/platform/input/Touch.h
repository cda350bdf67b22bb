#pragma once

#include "platform/core/Vec2.h"
#include "platform/input/TouchStage.h"

namespace engine {

// One finger on the screen as seen during one frame.
struct Touch {
    // Small and stable for the whole touch: the lowest number no other listed touch holds when the finger went
    // down (0, 1, 2...). The device's own finger ids never reach game code.
    int fingerId = 0;
    TouchStage stage = TouchStage::Began;
    // Screen pixels, origin at the bottom-left, y up.
    Vec2 position;
    // How far the finger went this frame: the sum of its moves, including the step to where it was lifted.
    // Always zero in the Began and Stationary stages.
    Vec2 deltaPosition;
};

}  // namespace engine
