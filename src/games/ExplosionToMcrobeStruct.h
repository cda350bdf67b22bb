#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Zorb_ExplosionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Ties a microbe's template to the explosion effects that belong to it; filled in the scene.
struct ExplosionToMcrobeStruct {
    std::string name;
    // Makes one microbe in the scene being shown; empty for none.
    std::function<engine::GameObject*()> prefabMicrobe;
    std::vector<engine::Ref<Zorb_ExplosionController>> list_Explosion;
};
