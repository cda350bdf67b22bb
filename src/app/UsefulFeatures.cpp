#include "app/UsefulFeatures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace {

RunState::Layout& Run() { return RunState::Current().layout; }

}  // namespace

namespace {
constexpr float kMaxAspect = 1.8f;
}  // namespace

engine::Vec2 UsefulFeatures::CameraSize() {
    const std::uint64_t scene = engine::Engine::HasCurrent() ? engine::Engine::Current().Scenes().SceneCount() : 0;
    const bool unmeasured = Run().cameraSize.SqrLength() < 1e-10f;
    // A scene's first read measures anew once the screen has changed: a scene that has read it
    // keeps the shape its objects were placed for, so none of its later layouts disagree with its
    // first; one that has not read it yet has placed nothing by it.
    const bool reshaped = (engine::Screen::Width() != Run().measuredWidth || engine::Screen::Height() != Run().measuredHeight) &&
                          scene != Run().lastReadScene;
    Run().lastReadScene = scene;
    if (unmeasured || reshaped) {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            const float height = 2.0f * camera->OrthographicSize();
            Run().cameraSize = {height * std::min(camera->Aspect(), kMaxAspect), height};
            Run().measuredWidth = engine::Screen::Width();
            Run().measuredHeight = engine::Screen::Height();
        } else {
            Run().lastReadScene = ~std::uint64_t{0};  // measured at the next read, when a camera is there
        }
    }
    return Run().cameraSize;
}

float UsefulFeatures::GetAngle(const engine::Vec3& _from, const engine::Vec3& _to) {
    const float dx = _to.x - _from.x;
    const float dy = _to.y - _from.y;
    if (dx == 0.0f && dy == 0.0f) return 0.0f;
    // Measured from +y towards -x, which is counter-clockwise about z.
    float degrees = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
    // Straight right gives atan2(-1, 0), which is -90 degrees and becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle rounds up to 360 itself, which is 0.
    return degrees >= 360.0f ? 0.0f : degrees;
}

bool UsefulFeatures::GenerateRndBool() { return engine::Random::Range(0, 100) > 50; }

int UsefulFeatures::GenerateRndId(int from, int to, int prevVal) {
    // With 3 to 4 and a previous 3, the loop below would never end. Testing the order first also
    // keeps to - 1 from overflowing.
    const bool onlyPrevious = to > from && to - 1 == from && from == prevVal;
    if (to <= from || onlyPrevious) {
        engine::Log::Error("UsefulFeatures.GenerateRndId: nothing but " + std::to_string(prevVal) + " to draw from " +
                           std::to_string(from) + " to " + std::to_string(to));
        return from;
    }
    int value = prevVal;
    while (value == prevVal) value = engine::Random::Range(from, to);
    return value;
}

std::vector<int> UsefulFeatures::GenerateRandomList(int from, int to, int count) {
    // Wide enough for any two ints.
    const long long available = std::max(0LL, static_cast<long long>(to) - from);
    if (count > available) {
        engine::Log::Error("UsefulFeatures.GenerateRandomList: " + std::to_string(count) + " different values asked for, " +
                           std::to_string(available) + " between " + std::to_string(from) + " and " + std::to_string(to));
        count = static_cast<int>(available);
    }
    std::vector<int> list;
    if (count <= 0) return list;
    list.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(list.size()) < count) {
        const int value = engine::Random::Range(from, to);
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
    }
    return list;
}

// Draws of 0 to 50, 51 of the 100 values, give +1.
int UsefulFeatures::GetSign() { return engine::Random::Range(0, 100) <= 50 ? 1 : -1; }
