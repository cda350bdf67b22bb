#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Where one microbe jumps out of the mouth from and where it lands: two markers of the scene,
// read by their world positions.
struct Clean_MicrobePosition {
    engine::Ref<engine::GameObject> postionStart;
    engine::Ref<engine::GameObject> postionEnd;
};
