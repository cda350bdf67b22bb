/*
 * Converts between world units and screen pixels for an orthographic view and keeps the list of
 * enabled cameras. Only the object's position and the orthographic size enter the conversions; its
 * rotation and scale have no effect.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

// The list is in order of enabling, so a camera that is disabled and enabled again goes behind the
// others.
Camera* Camera::Main() {
    auto& cameras = Cameras();
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    return cameras.empty() ? nullptr : cameras.front().Get();
}

void Camera::OnEnable() { Cameras().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
    const ObjectId id = Id();
    std::erase_if(Cameras(), [&](const Ref<Camera>& c) { return !c || c.Id() == id; });
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// The view is twice the orthographic size high: 384 on a screen 768 pixels high gives 1 unit per
// pixel.
float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize_ / static_cast<float>(Screen::Height()); }

// The camera's position lands on the middle of the screen. Depth stays in world units, so
// ScreenToWorldPoint can undo the conversion.
Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 eye = Owner()->Position();
    const float scale = 1.0f / UnitsPerPixel();
    return {(world.x - eye.x) * scale + Screen::Width() * 0.5f, (world.y - eye.y) * scale + Screen::Height() * 0.5f,
            world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec3 eye = Owner()->Position();
    const float upp = UnitsPerPixel();
    return {(screen.x - Screen::Width() * 0.5f) * upp + eye.x, (screen.y - Screen::Height() * 0.5f) * upp + eye.y,
            eye.z + screen.z};
}

}  // namespace engine

namespace engine {

// Depth 0 puts the origin on the camera's plane, and all rays are parallel because the view has no
// perspective.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

}  // namespace engine
