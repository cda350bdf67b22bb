#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"
#include "platform/render/Bounds.h"

namespace engine {

// A box in the object's local space that ray casts can hit (touch tests of collider type).
class BoxCollider : public Component {
public:
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& c) { center_ = c; }
    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& s) { size_ = s; }
    // The world-space box around the transformed collider.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 center_;
    Vec3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
