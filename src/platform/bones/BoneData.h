#pragma once

#include <string>

#include "platform/bones/TextureRef.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"

namespace engine {

// Where a bone's picture sits on the bone: an offset, turn and scale applied
// before the bone's own transform. A negative scale mirrors the picture.
struct SpriteTransform {
    Vec2 position;
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
};

// One bone of a skeleton as the rig file gives it (shared, immutable).
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always a smaller index: parents come first
    // The rest transform, relative to the parent bone (or the animation's object).
    Vec2 position;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};
    SpriteTransform sprite;
    // The picture it shows at rest; invalid for a bone that only carries others.
    TextureRef texture;
    // Larger depths are drawn in front; equal depths keep the bone order.
    int depth = 0;
    Rgba color = Rgba::White();
    bool visible = true;
};

}  // namespace engine
