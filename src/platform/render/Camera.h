#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ray.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace engine {

// An orthographic camera: it shows the world around its object's x and y,
// `OrthographicSize` units above and below the centre, as wide as the screen's
// aspect allows. Screen points are pixels with the origin at the bottom-left.
class Camera : public Component {
public:
    // The camera the game draws with: the enabled camera created first.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height of the screen it draws to.
    float Aspect() const;
    const Rgba& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Rgba& c) { background_ = c; }

    // The world point in screen pixels; z is the depth in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The screen point's z is the depth in front of the camera; world z = camera z + depth.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // The ray into the scene through a screen point: from the camera's plane, towards larger z.
    Ray ScreenPointToRay(const Vec2& screen) const;
    // World units per pixel.
    float UnitsPerPixel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 384.0f;
    Rgba background_{0.2f, 0.3f, 0.45f, 1.0f};
};

}  // namespace engine
