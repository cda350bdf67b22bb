#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

// A cloud over the stage that swings gently to and fro about its hanging point.
class Suits_Cloud : public engine::Component {
public:
    engine::Vec2 angleRang{3.0f, 7.0f};
    engine::Vec2 timeRang{3.0f, 6.0f};

protected:
    void Start() override;
};

// A stage curtain: it moves to the screen's edge on its side, whatever the screen's width.
class Suits_Curtain : public engine::Component {
protected:
    void Start() override;
};
