#pragma once

#include "platform/core/Vec2.h"

// A rectangle of the 2D scene in world units: (x, y) is its lower-left corner, y grows upwards.
struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Top() const { return y + height; }
    float Right() const { return x + width; }
    engine::Vec2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Edges count as inside.
    bool Contains(engine::Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const UIRect&) const = default;
};
