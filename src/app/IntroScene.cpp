// The first scene's objects: the run's screen cover, the camera and the big mouth.
#include <algorithm>

#include "app/CameraFadeController.h"
#include "app/FirstLoad_General.h"
#include "app/IntroMouthRigNames.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {
// Half the width the face needs: the cheeks' outer edges, with a little room.
constexpr float kFaceHalfWidth = 780.0f;
}  // namespace

void FirstLoad_General::BuildScene() {
    CameraFadeController::CreateCover();  // opaque: the intro fades in from it

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(386.0f);
    // The skin's own colour at its sides (#ffcdb2), so a view wider than the face's backdrop
    // (21:9, 32:9) goes on in skin instead of showing a pink bar at either end.
    camera->SetBackgroundColor({1.0f, 0.804f, 0.698f, 1.0f});

    // The face needs a view about 1560 units wide, cheeks included; a narrower screen (16:9
    // shows 1370, 4:3 1030) gets it smaller, so the cheeks and lips stay inside the view.
    GameObject* mouthObject = GameObject::Create("Mouth");
    const float halfWidth = camera->OrthographicSize() * camera->Aspect();
    const float fit = std::min(1.0f, halfWidth / kFaceHalfWidth);
    mouthObject->SetLocalScale({fit, fit, 1.0f});
    auto* mouth = mouthObject->AddComponent<BoneAnimation>();
    mouth->Load(IntroMouthRigNames::kRig, BoneAnimation::MaterialSource::Placeholder);

    auto* intro = GameObject::Create("Intro")->AddComponent<FirstLoad_General>();
    intro->mouthAnim = mouth;
}
