#pragma once

#include "platform/core/Rgba.h"

namespace engine {

// Implemented by components whose colour a colour tween may change (sprites, bone animations).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Rgba TweenColor() const = 0;
    virtual void SetTweenColor(const Rgba& color) = 0;
};

}  // namespace engine
