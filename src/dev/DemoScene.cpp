#include "dev/DemoScene.h"

#include "app/SceneArt.h"
#include "localization/Localization.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Random.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "games/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "audio/AudioController.h"
#include "input/ButtonsMain.h"
#include "platform/input/Input.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

namespace dev {
namespace {

using namespace engine;

// Scene objects are built on placeholders, as every scene is (SceneArt); the controller below
// swaps the atlas images in for the screen's density when the scene starts.
// Swaps the atlas images in, fades the music up over a second and answers every tap with a sound.
class DemoController : public Component {
protected:
    void Start() override {
        SpriteTexturesController::ChangeAllTexturesInScene();
        AudioController* audio = AudioController::Instance();
        audio->PlayMusic(MUSIC_TYPE::MUSIC_1);
        audio->SetVolume(MUSIC_TYPE::ALL, 0.0f);
        audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 1.0f);
    }
    void Update() override {
        const bool tapped = Input::Device() == DeviceKind::Desktop
                                ? Input::GetMouseButtonDown(0)
                                : Input::TouchCount() > 0 && Input::GetTouch(0).stage == TouchStage::Began;
        if (tapped) AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE);
    }
};

void Breathe(GameObject* o, float delay) {
    Tween::Scale(o, {1.06f, 0.94f, 1.0f}, 1.0f).SetEase(Ease::EaseInOutSine).SetDelay(delay).SetLoopPingPong();
}

// Fires the demo's effects again and again, the way a pool hands out an effect: each
// finished effect deactivates its own object, and activating it plays it once more.
class Celebration : public Component {
public:
    std::vector<Ref<GameObject>> effects;
    float firstDelay = 0.0f;
    float period = 3.0f;

protected:
    void Start() override { Invoke("Fire", firstDelay, [this] { Fire(); }); }

private:
    void Fire() {
        for (const Ref<GameObject>& effect : effects) {
            if (GameObject* o = effect.Get()) o->SetActive(true);
        }
        Invoke("Fire", period, [this] { Fire(); });
    }
};

GameObject* Effect(const char* name, const Vec3& position) {
    GameObject* o = GameObject::Create(name);
    o->SetPosition(position);
    o->SetActive(false);  // waits for its turn, as the scenes' effects do
    o->AddComponent<ParticleSystem>();
    return o;
}

}  // namespace

void DemoScene::BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(384.0f);
    camera->SetBackgroundColor({0.62f, 0.80f, 0.86f, 1.0f});

    cameraObject->AddComponent<DemoController>();


    // A panel with the three buttons on it, breathing out of step.
    GameObject* panel = SceneArt::Sprite(AtlasNames::kUi, "panel_bg", {0, -20, 10});
    Tween::MoveLocal(panel, {0, 0, 10}, 1.2f).SetEase(Ease::EaseOutBack);
    const char* buttons[] = {"button_home", "button_music_on", "button_close"};
    const SOUND_TYPE answers[] = {SOUND_TYPE::BELL, SOUND_TYPE::EMOTION_YES, SOUND_TYPE::LAUGH};
    for (int i = 0; i < 3; ++i) {
        GameObject* b = SceneArt::Sprite(AtlasNames::kUi, buttons[i], {-220.0f + 220.0f * i, -40, 5});
        b->SetLocalScale({0.2f, 0.2f, 1});
        auto* button = b->AddComponent<ButtonsMain>();
        button->useTouchBy = touchType::touchTestBy_mesh;
        const SOUND_TYPE answer = answers[i];
        button->OnButtonClick = [answer](ButtonsMain*) { AudioController::Instance()->PlaySoundEffect(answer); };
        Tween::Scale(b, {1, 1, 1}, 0.6f).SetEase(Ease::EaseOutBack).SetDelay(0.3f + 0.15f * i).OnComplete([b = Ref<GameObject>(b), i] {
            if (GameObject* o = b.Get()) Breathe(o, 0.1f * i);
        });
    }
    GameObject* musicOff = SceneArt::Sprite(AtlasNames::kUi, "button_music_off", {560, 280, 5});
    SceneArt::PinToCorner(musicOff, {1, 1}, {123, 104});
    Breathe(musicOff, 0.4f);

    // Stars spinning over the panel and bubbles floating up the sides.
    for (int i = 0; i < 5; ++i) {
        GameObject* star = SceneArt::Sprite(AtlasNames::kEffects, "star", {-360.0f + 180.0f * i, 200.0f + 20.0f * (i % 2), 0});
        Tween::RotateZ(star, 360.0f, 4.0f + i * 0.5f).SetEase(Ease::Linear).SetLoopPingPong();
        Tween::MoveLocal(star, {-360.0f + 180.0f * i, 240.0f, 0}, 1.5f).SetEase(Ease::EaseInOutSine).SetLoopPingPong();
    }
    for (int i = 0; i < 8; ++i) {
        const float x = (i % 2 ? 1.0f : -1.0f) * Random::Range(470.0f, 640.0f);
        const float y = Random::Range(-380.0f, 380.0f);
        GameObject* bubble = SceneArt::Sprite(AtlasNames::kEffects, "bubble", {x, y, 2});
        const float s = Random::Range(0.5f, 1.1f);
        bubble->SetLocalScale({s, s, 1});
        Tween::MoveLocal(bubble, {x + Random::Range(-30.0f, 30.0f), y + 120.0f, 2}, Random::Range(2.0f, 3.5f))
            .SetEase(Ease::EaseInOutSine)
            .SetLoopPingPong();
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* glint = SceneArt::Sprite(AtlasNames::kEffects, "sparkle", {Random::Range(-400.0f, 400.0f), Random::Range(-300.0f, 300.0f), -1});
        glint->SetLocalScale({0.3f, 0.3f, 1});
        Tween::Scale(glint, {1.0f, 1.0f, 1}, 0.8f).SetEase(Ease::EaseInOutQuad).SetDelay(0.3f * i).SetLoopPingPong();
    }

    // The greeting, in the game's font with the warm outline of all its figures.
    GameObject* greeting = GameObject::Create("greeting");
    greeting->SetPosition({0, 322, -2});
    auto* text = greeting->AddComponent<TextMesh>();
    text->SetText(Localization::getLocalizedString("Demo_Greeting", true));
    text->SetCharacterSize(100.0f);
    text->SetAnchor(TextMesh::Anchor::MiddleCenter);
    text->SetAlignment(TextMesh::Alignment::Center);
    text->SetColor({1.0f, 0.78f, 0.22f, 1.0f});
    text->SetOutline({0.29f, 0.13f, 0.22f, 1.0f}, 7.0f);
    greeting->SetLocalScale({0.3f, 0.3f, 1});
    Tween::Scale(greeting, {1, 1, 1}, 0.7f).SetEase(Ease::EaseOutBack).OnComplete([greeting = Ref<GameObject>(greeting)] {
        if (GameObject* o = greeting.Get()) Breathe(o, 0.0f);
    });

    // A sparkle burst over the panel and confetti from both lower corners, again every few seconds.
    GameObject* sparkles = Effect("sparkles", {0, 120, -3});
    ParticlePresets::SparkleBurst(*sparkles->GetComponent<ParticleSystem>());
    GameObject* confettiLeft = Effect("confetti left", {-600, -400, -4});
    ParticlePresets::Confetti(*confettiLeft->GetComponent<ParticleSystem>(), 68.0f);
    GameObject* confettiRight = Effect("confetti right", {600, -400, -4});
    ParticlePresets::Confetti(*confettiRight->GetComponent<ParticleSystem>(), 112.0f);
    auto* celebration = GameObject::Create("celebration")->AddComponent<Celebration>();
    celebration->effects = {sparkles, confettiLeft, confettiRight};
    celebration->firstDelay = 0.9f;
    celebration->period = 3.5f;
}

}  // namespace dev
