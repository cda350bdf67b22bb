#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/Bounds.h"

namespace engine {

// A flat rectangle at the object's depth; ray casts into the 3D scene do not see it.
class BoxCollider2D : public Component {
public:
    const Vec2& Offset() const { return offset_; }
    void SetOffset(const Vec2& o) { offset_ = o; }
    const Vec2& Size() const { return size_; }
    void SetSize(const Vec2& s) { size_ = s; }
    // The world rectangle, flat (no depth) at the object's z.
    Bounds WorldBounds() const;

private:
    Vec2 offset_;
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
