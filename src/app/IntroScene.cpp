// The first scene's objects: the run's screen cover, the camera and the big mouth.
#include "app/CameraFadeController.h"
#include "app/FirstLoad_General.h"
#include "app/IntroMouthRigNames.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

using namespace engine;

void FirstLoad_General::BuildScene() {
    CameraFadeController::CreateCover();  // opaque: the intro fades in from it

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(386.0f);
    camera->SetBackgroundColor({0.99f, 0.80f, 0.78f, 1.0f});

    GameObject* mouthObject = GameObject::Create("Mouth");
    auto* mouth = mouthObject->AddComponent<BoneAnimation>();
    mouth->Load(IntroMouthRigNames::kRig, BoneAnimation::MaterialSource::Placeholder);

    auto* intro = GameObject::Create("Intro")->AddComponent<FirstLoad_General>();
    intro->mouthAnim = mouth;
}
