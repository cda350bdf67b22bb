/*
 * Runs the intro as a chain in which each step starts the next. Start uncovers the screen, the end
 * of that fade starts the menu's load, and the loaded but held menu lets the mouth open. The rig's
 * event, or a timer when the mouth cannot play, then leads to ChangeScene, whose closing fade ends
 * in ActivateScene.
 */
#include "app/FirstLoad_General.h"

#include "app/CameraFadeController.h"
#include "app/GameLevels.h"
#include "app/IntroMouthRigNames.h"
#include "audio/AudioController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void FirstLoad_General::Start() {
    // 1. The pictures for this screen, then the mouth's listener, then the fade in from the opaque cover.
    SpriteTexturesController::ChangeAllTexturesInScene();
    if (BoneAnimation* mouth = mouthAnim.Get()) {
        SpriteTexturesController::ChangeMaterials(mouth->Owner());
        mouth->AddEventListener([this](const BoneEvent& e) { OnTriggerEvent(e); }, this);
    }
    if (CameraFadeController::instance) {
        // Passing this as guard drops the callback if the intro is gone before the fade ends.
        CameraFadeController::instance->FadeOut(this, [this] { OnCameraFadeOutComplete(); });
    } else {
        OnCameraFadeOutComplete();
    }
}

void FirstLoad_General::OnCameraFadeOutComplete() { StartRoutine(LoadScene()); }

Routine FirstLoad_General::LoadScene() {
    operation = Engine::Current().Scenes().LoadSceneAsync(app::LevelSceneName(GAMES_LEVEL::Menu));
    if (!operation) co_return;
    // Must come before the wait: the menu may load but not replace the intro until ActivateScene
    // allows it.
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < 0.9f) co_await NextFrame{};
    OnLoadSceneComplete();
    while (!operation->IsDone()) co_await NextFrame{};
}

void FirstLoad_General::OnLoadSceneComplete() {
    BoneAnimation* mouth = mouthAnim.Get();
    // A length of zero counts as not opening, as does a missing mouth; no open event is then
    // expected, so the timer below takes its place.
    const bool opens = mouth && LimbwiseController::PlayAnimation(mouth, IntroMouthRigNames::kOpen) > 0.0f;
    // A mouth that cannot open would keep the child on this screen for ever; go on as if it had.
    if (!opens) Invoke("ChangeScene", 1.0f, [this] { ChangeScene(); });
    AudioController* audio = AudioController::Instance();
    audio->PlaySoundEffect(SOUND_TYPE::AHH);
    audio->PlaySoundEffect(SOUND_TYPE::LAUGH, {.delay = 1.0f});
}

void FirstLoad_General::OnTriggerEvent(const BoneEvent& triggerEvent) {
    if (triggerEvent.tag == IntroMouthRigNames::kOpenComplete) Invoke("ChangeScene", 1.0f, [this] { ChangeScene(); });
}

void FirstLoad_General::ChangeScene() {
    if (Camera* camera = Camera::Main()) {
        GameObject* eye = camera->Owner();
        const Vec3 p = eye->Position();
        Tween::Move(eye, {p.x, -68.0f, p.z}, 1.0f).SetEase(Ease::Linear);
    }
    // The view shrinks evenly from 386 to 140 while the camera moves; half a second in, the size
    // is 263.
    Tween::Value(Owner(), 386.0f, 140.0f, 1.0f).SetEase(Ease::Linear).OnUpdate(this, [this](float v) { OnCameraUpdate(v); });
    if (CameraFadeController::instance) {
        // The switch waits for the opaque cover, so the change of scene is not seen.
        CameraFadeController::instance->FadeIn(this, [this] { ActivateScene(); });
    } else {
        ActivateScene();
    }
}

void FirstLoad_General::OnCameraUpdate(float val) {
    if (Camera* camera = Camera::Main()) camera->SetOrthographicSize(val);
}

void FirstLoad_General::ActivateScene() {
    if (operation) operation->SetAllowSceneActivation(true);
}
