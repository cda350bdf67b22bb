#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/EngineSystem.h"

// Keeps the running scene whole when the screen's size changes under it (F11, Alt+Enter, a resize,
// another monitor). A scene places its objects once, for the width UsefulFeatures::CameraSize gave
// it; on a narrower screen its main camera shows more height instead, so the layout's whole width
// (the home button, the outer teeth) stays in view, and back on the first shape the camera returns
// to its own size. The next scene is laid out for the new screen itself (CameraSize measures anew).
class ScreenShapeWatcher : public engine::EngineSystem {
public:
    void EndOfFrame() override;

private:
    std::uint64_t scene_ = std::numeric_limits<std::uint64_t>::max();
    int width_ = 0;
    int height_ = 0;
    float laidOutWidth_ = 0.0f;  // world units the scene was laid out across
    float ownSize_ = 0.0f;       // the camera's orthographic size as the scene set it
    float setSize_ = 0.0f;       // the size this watcher gave it last, 0 while it gave none
};
