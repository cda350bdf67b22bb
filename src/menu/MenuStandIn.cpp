/*
 * Builds a small menu scene in code and runs its opening. `BuildScene` makes the camera, the
 * object carrying this component, the panel with its title, the play button and the drifting
 * bubbles. `Start` then refreshes the textures, lifts the cover if there is one and brings the
 * music in; nothing waits for the cover to finish.
 */
#include "menu/MenuStandIn.h"

#include "app/CameraFadeController.h"
#include "app/Loading_General.h"
#include "app/SceneArt.h"
#include "audio/AudioController.h"
#include "input/ButtonsMain.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void MenuStandIn::Start() {
    SpriteTexturesController::ChangeAllTexturesInScene();
    if (CameraFadeController::instance) CameraFadeController::instance->FadeOut();
    AudioController* audio = AudioController::Instance();
    audio->PlayMusic(MUSIC_TYPE::MAIN_MENU);
    // Silenced before the fade is asked for, so the music climbs over 3 s instead of being heard
    // at full volume first.
    audio->SetVolume(MUSIC_TYPE::ALL, 0.0f);
    audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 3.0f);
}

void MenuStandIn::BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    cameraObject->AddComponent<Camera>()->SetBackgroundColor({0.62f, 0.82f, 0.9f, 1.0f});
    GameObject::Create("Menu")->AddComponent<MenuStandIn>();

    GameObject* panel = SceneArt::Sprite(AtlasNames::kUi, "panel_bg", {0, -10, 10});
    GameObject* title = GameObject::Create("title", panel);
    // Local to the panel: 150 above its centre, and one unit nearer to the camera so that it draws
    // in front.
    title->SetLocalPosition({0, 150, -1});
    auto* text = title->AddComponent<TextMesh>();
    text->SetText("Grinwick");
    text->SetCharacterSize(110.0f);
    text->SetAnchor(TextMesh::Anchor::MiddleCenter);
    text->SetColor({1.0f, 0.78f, 0.22f, 1.0f});
    text->SetOutline({0.29f, 0.13f, 0.22f, 1.0f}, 7.0f);

    GameObject* play = SceneArt::Sprite(AtlasNames::kUi, "button_play", {0, -60, 5});
    play->SetLocalScale({1.4f, 1.4f, 1});
    auto* button = play->AddComponent<ButtonsMain>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    button->IsAnimation = true;
    button->OnButtonClick = [](ButtonsMain*) {
        AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
        // Stored before the scene change is requested, so the loading scene finds its level set.
        Loading_General::loadingLevel = GAMES_LEVEL::FindItem;
        Engine::Current().Scenes().LoadScene(Loading_General::kSceneName);
    };

    for (int i = 0; i < 10; ++i) {
        // Even numbers go left and odd ones right, five a side. Starting at least 480 from the
        // centre and drifting at most 30 sideways, a bubble's centre stays 450 or more away from
        // the middle, clear of the play button.
        const float x = (i % 2 ? 1.0f : -1.0f) * Random::Range(480.0f, 640.0f);
        const float y = Random::Range(-380.0f, 360.0f);
        GameObject* bubble = SceneArt::Sprite(AtlasNames::kEffects, "bubble", {x, y, 2});
        const float s = Random::Range(0.5f, 1.0f);
        bubble->SetLocalScale({s, s, 1});
        Tween::MoveLocal(bubble, {x + Random::Range(-30.0f, 30.0f), y + 110.0f, 2}, Random::Range(2.0f, 3.5f))
            .SetEase(Ease::EaseInOutSine)
            .SetLoopPingPong();
    }
}
