#include "games/Suits/Suits_Scenery.h"

#include <algorithm>

#include "app/UsefulFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Suits_Cloud::Start() {
    const float a = Random::Range(angleRang.x, angleRang.y);
    const float t = Random::Range(timeRang.x, timeRang.y);
    const float s = static_cast<float>(UsefulFeatures::GetSign());
    const Vec3 e = Owner()->LocalEulerAngles();
    // Starts at one end of the swing: with angle 5 and sign -1 it goes from -5 to 5 and back.
    Owner()->SetLocalEulerAngles({e.x, e.y, a * s});
    Tween::RotateZ(Owner(), -a * s, t).SetEase(Ease::EaseInOutSine).SetLoopPingPong();
}

// At the view's own edges: a screen wider than the layout (20:9 and wider) would show a strip of
// stage beyond curtains hung at the layout's.
void Suits_Curtain::Start() {
    const Camera* camera = Camera::Main();
    const float view = camera ? 2.0f * camera->OrthographicSize() * camera->Aspect() : 0.0f;
    const float half = std::max(UsefulFeatures::CameraSize().x, view) / 2.0f;
    const Vec3 p = Owner()->Position();
    Owner()->SetPosition({p.x >= 0.0f ? half : -half, p.y, p.z});
}
