/*
 * Compares the scene count and screen size with the stored ones at the end of a frame, and resizes
 * the main camera when only the screen has changed. A new scene just records its starting
 * measures. The size given to the camera is remembered, so a different one found at the next
 * change counts as the scene's own zoom.
 */
#include "app/ScreenShapeWatcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/UsefulFeatures.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

using namespace engine;

void ScreenShapeWatcher::EndOfFrame() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    const std::uint64_t scene = Engine::Current().Scenes().SceneCount();
    Camera* camera = Camera::Main();
    if (scene != scene_) {
        // A new scene: whatever it placed, it placed for this screen.
        scene_ = scene;
        width_ = width;
        height_ = height;
        laidOutWidth_ = camera ? UsefulFeatures::CameraSize().x : 0.0f;
        ownSize_ = camera ? camera->OrthographicSize() : 0.0f;
        setSize_ = 0.0f;
        return;
    }
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (!camera || laidOutWidth_ <= 0.0f || width <= 0 || height <= 0) return;
    // A zoom of the scene's own since the last change is its size from now on.
    if (setSize_ == 0.0f || std::abs(camera->OrthographicSize() - setSize_) > 1e-3f) ownSize_ = camera->OrthographicSize();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Half the laid-out width over the aspect is the half height needed: 1600 units need 500 at
    // 1.6 but 600 at 4:3. With an own size of 500, a wider screen keeps 500.
    const float size = std::max(ownSize_, laidOutWidth_ / (2.0f * aspect));
    camera->SetOrthographicSize(size);
    setSize_ = size;
    Log::Info("Screen now " + std::to_string(width) + "x" + std::to_string(height) + ": the scene's camera shows " +
              std::to_string(static_cast<int>(std::lround(2.0f * size))) + " units of height to keep its " +
              std::to_string(static_cast<int>(std::lround(laidOutWidth_))) + " units of width");
}
