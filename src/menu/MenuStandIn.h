#pragma once

#include "platform/core/Component.h"

// Stands in for the main menu until it exists: the scene "Menu" that the intro fades
// over to. It fades the cover away, fades its music in and offers one big play button
// that starts the first mini-game through the loading scene.
class MenuStandIn : public engine::Component {
public:
    static void BuildScene();

protected:
    void Start() override;
};
