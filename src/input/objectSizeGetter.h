#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/Renderer.h"
#include "platform/render/AtlasSprite.h"

// A rectangle for objects that have neither a collider nor a single renderer: the
// bounds of a bone animation, or the union of several sprites.
class objectSizeGetter : public engine::Component {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    };

    // Set in the scene.
    engine::Ref<engine::Renderer> selfAnim;
    std::vector<engine::Ref<engine::AtlasSprite>> spritesArray;
    bool isUpdateCalculation = true;

    engine::Vec2 size;
    engine::Vec2 center;
    Rect objectRect;
    engine::Vec2 offset;
    bool isInit = false;

    // Each brings the values up to date first.
    const Rect& ObjectRect();
    const engine::Vec2& Offset();
    // Forgets the stored values and computes them again.
    void ReInit();

private:
    void Calculate();
};
