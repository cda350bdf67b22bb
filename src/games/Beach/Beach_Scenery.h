#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/AtlasSprite.h"

// The clouds over the beach: all drift the same way, each at its own speed, and one that has
// left the screen comes back in on the other side.
class Beach_CloudController : public engine::Component {
public:
    engine::Vec2 speedRange{1.0f, 2.0f};
    // Set in the scene.
    std::vector<engine::Ref<engine::AtlasSprite>> list_Clouds;
    std::vector<float> list_Speed;

protected:
    void Start() override;
    void Update() override;
};

// A wave crest that bobs up and down about where the scene put it.
class Beach_Wave : public engine::Component {
public:
    engine::Vec2 speedRange{0.25f, 0.5f};
    float yto = 10.0f;

protected:
    void Start() override;
};
