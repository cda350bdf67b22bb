#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The dimming plane under a window: a dark, see-through sheet over the whole view, just behind the
// window. It hangs under the main camera, so it lives apart from the window and is deleted with
// this component.
class PopUp_FadeController : public engine::Component {
public:
    float timeToFullBlack = 0.5f;
    // Darkest opacity, out of 255.
    std::uint8_t maxFadeInValue = 200;

    // Darkens from clear to `maxFadeInValue` in `timeToFullBlack` (real time), the plane at world z
    // `depth`.
    void FadeIn(float depth);
    // Back to clear.
    void FadeOut();
    void DeleteFadePlane();

    // The plane's current opacity, 0..1 (0 without a plane).
    float Opacity() const;

protected:
    void OnDestroy() override { DeleteFadePlane(); }

private:
    void CreatePlane();
    void Fade(float from, float to);

    engine::Ref<engine::GameObject> plane;
    float depth = 0.0f;
    bool isInit = false;
};
