/*
 * Dims the view with one black sprite whose alpha is driven by a tween. Both fades go through
 * Fade, which makes sure the sheet exists, stops the tween already on it and starts a new one from
 * the given value, not from the current alpha. The sheet is reused from fade to fade until
 * DeleteFadePlane drops it.
 */
#include "menu/PopUp_FadeController.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"

using namespace engine;

void PopUp_FadeController::CreatePlane() {
    // The flag alone is not enough: the sheet hangs under the camera and can be destroyed with it,
    // and then a new one has to be built.
    if (isInit && plane) return;
    Camera* camera = Camera::Main();
    GameObject* sheet = GameObject::Create("PopUpFadePlane", camera ? camera->Owner() : nullptr);
    const Vec3 eye = camera ? camera->Owner()->Position() : Vec3{};
    sheet->SetPosition({eye.x, eye.y, depth});
    auto* sprite = sheet->AddComponent<SpriteRenderer>();
    sprite->SetTexture(Texture::Solid(4, 4, 0x000000FF, "PopUpFadePlane"));
    // The whole view, side strips of a screen wider than the layout's 1.8 included, with a margin.
    const float height = camera ? 2.0f * camera->OrthographicSize() : 768.0f;
    const float width = camera ? height * camera->Aspect() : height * 2.4f;
    sprite->SetSize({width + 40.0f, height + 40.0f});
    // Starts clear, so nothing dark shows before the first tween update.
    sprite->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    plane = sheet;
    isInit = true;
}

void PopUp_FadeController::Fade(float from, float to) {
    CreatePlane();
    GameObject* sheet = plane.Get();
    Tween::Stop(sheet);
    Tween::Value(sheet, from, to, timeToFullBlack)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale()
        .OnUpdate([sprite = Ref<SpriteRenderer>(sheet->GetComponent<SpriteRenderer>())](float value) {
            // The tween runs on the 0 to 255 scale, so the default 200 ends as alpha 200 / 255,
            // about 0.78.
            if (SpriteRenderer* s = sprite.Get()) s->SetColor({0.0f, 0.0f, 0.0f, value / 255.0f});
        });
}

void PopUp_FadeController::FadeIn(float _depth) {
    depth = _depth;
    Fade(0.0f, static_cast<float>(maxFadeInValue));
}

void PopUp_FadeController::FadeOut() { Fade(static_cast<float>(maxFadeInValue), 0.0f); }

void PopUp_FadeController::DeleteFadePlane() {
    if (GameObject* sheet = plane.Get()) GameObject::Destroy(sheet);
    plane.Reset();
    isInit = false;
}

float PopUp_FadeController::Opacity() const {
    const GameObject* sheet = plane.Get();
    const auto* sprite = sheet ? sheet->GetComponent<SpriteRenderer>() : nullptr;
    return sprite ? sprite->Color().a : 0.0f;
}
