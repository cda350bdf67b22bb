#pragma once

#include "platform/core/Component.h"
#include "textures/SpriteTexturesController.h"

// Put on one object of a scene whose controller does not swap textures itself: when the
// scene starts, every placeholder in it gets the atlas image for this screen.
class SceneTexturesOnStart : public engine::Component {
protected:
    void Start() override { SpriteTexturesController::ChangeAllTexturesInScene(); }
};
