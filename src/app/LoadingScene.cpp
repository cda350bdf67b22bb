// The loading scene's objects: a calm background, a tooth and three stars hopping in turn while the
// level loads.
#include "app/Loading_General.h"
#include "app/SceneArt.h"
#include "app/SceneTexturesOnStart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_General.h"
#include "textures/AtlasNames.h"

using namespace engine;

void Loading_General::BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0.55f, 0.78f, 0.88f, 1.0f});

    cameraObject->AddComponent<SceneTexturesOnStart>();

    GameObject* controller = GameObject::Create("Loading");
    controller->AddComponent<Loading_General>();

    // A tooth waits with the child: it breathes, blinks, looks at the finger and hops now and then.
    Teeth_General* tooth = TeethTemplate::Create();
    tooth->Owner()->SetPosition({0, -330, 0});

    for (int i = 0; i < 3; ++i) {
        GameObject* star = SceneArt::Sprite(AtlasNames::kEffects, "star", {-120.0f + 120.0f * i, 140.0f, 0});
        star->SetLocalScale({1.2f, 1.2f, 1});
        // Each star hops after the one before, like a child counting.
        Tween::MoveLocal(star, {-120.0f + 120.0f * i, 220.0f, 0}, 0.35f)
            .SetEase(Ease::EaseOutQuad)
            .SetDelay(0.18f * i)
            .SetLoopPingPong();
        Tween::RotateZ(star, i % 2 ? 20.0f : -20.0f, 0.35f).SetEase(Ease::EaseInOutSine).SetDelay(0.18f * i).SetLoopPingPong();
    }
    for (int i = 0; i < 10; ++i) {
        // Along the sides, clear of the tooth and the stars.
        const float x = (i % 2 ? 1.0f : -1.0f) * Random::Range(260.0f, 620.0f);
        const float y = Random::Range(-420.0f, 300.0f);
        GameObject* bubble = SceneArt::Sprite(AtlasNames::kEffects, "bubble", {x, y, 5});
        const float s = Random::Range(0.4f, 0.9f);
        bubble->SetLocalScale({s, s, 1});
        Tween::MoveLocal(bubble, {x + Random::Range(-20.0f, 20.0f), y + 160.0f, 5}, Random::Range(2.5f, 4.0f))
            .SetEase(Ease::EaseInOutSine)
            .SetLoopPingPong();
    }
}
