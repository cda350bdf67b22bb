/*
 * Covers the screen with one dark sprite and fades it by changing its alpha, so that scene changes
 * can hide behind it. The cover outlives scenes and is reached through a shared instance pointer.
 * The FadeIn and FadeOut overloads store their callbacks first and then call SetColor, which
 * starts a tween on the cover's own object. That tween drives the three OnColor methods, which run
 * the start callback, write the alpha and run the completion. There is one pair of callbacks, so a
 * new fade overwrites what the last one stored.
 */
#include "app/CameraFadeController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace engine;

CameraFadeController* CameraFadeController::instance = nullptr;

CameraFadeController* CameraFadeController::CreateCover() {
    GameObject* cover = GameObject::Create("CameraFade");
    auto* sprite = cover->AddComponent<SpriteRenderer>();
    // The outline plum, nearly black. Larger than 32 px, so the texture service never takes it for
    // an atlas placeholder.
    sprite->SetTexture(Texture::Solid(64, 64, 0x2A1830FF, "cover"));
    // Drawn over every sprite with a lower sorting order.
    sprite->SetSortingOrder(1000000);
    auto* fade = cover->AddComponent<CameraFadeController>();
    fade->_spriteRenderer = sprite;
    return fade;
}

// The first cover to wake keeps the instance; a later one destroys its own object and touches
// nothing else. The kept cover starts opaque, so the screen stays hidden until a FadeOut.
void CameraFadeController::Awake() {
    if (instance && instance != this) {
        GameObject::Destroy(Owner());
        return;
    }
    instance = this;
    if (!_spriteRenderer) _spriteRenderer = Owner()->GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sprite = _spriteRenderer.Get()) {
        Rgba c = sprite->Color();
        c.a = 1.0f;
        sprite->SetColor(c);
    }
    GameObject::DontDestroyOnLoad(Owner());
}

void CameraFadeController::OnDestroy() {
    // A duplicate destroyed in Awake must not clear the pointer to the cover in use.
    if (instance == this) instance = nullptr;
}

void CameraFadeController::LateUpdate() {
    // The cover follows the camera of whatever scene is shown, and always fills its view.
    SpriteRenderer* sprite = _spriteRenderer.Get();
    const Camera* camera = Camera::Main();
    if (!sprite || !camera) return;
    const Vec3 eye = camera->Owner()->Position();
    Owner()->SetPosition({eye.x, eye.y, eye.z + 1.0f});
    // Twice the orthographic size is the view's height, and 1.1 adds a margin against uncovered
    // edges. With size 5 and aspect 1.5 the cover is 11 high and 16.5 wide.
    const float height = 2.0f * camera->OrthographicSize() * 1.1f;
    sprite->SetSize({height * camera->Aspect(), height});
}

float CameraFadeController::Alpha() const {
    const SpriteRenderer* sprite = _spriteRenderer.Get();
    return sprite ? sprite->Color().a : 0.0f;
}

// Fading in brings the cover to alpha 1, hiding the scene; fading out takes it to 0 and shows the
// scene.
void CameraFadeController::FadeIn() {
    _onActionStart = nullptr;
    _onActionComplete = nullptr;
    SetColor(1.0f);
}

void CameraFadeController::FadeIn(actionCameraFade onActionComplete) {
    // A fade replaced before it started leaves its start callback behind; clearing it keeps this
    // fade from running it.
    _onActionStart = nullptr;
    _onActionComplete = std::move(onActionComplete);
    SetColor(1.0f);
}

void CameraFadeController::FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    SetColor(1.0f);
}

void CameraFadeController::FadeIn(Component* guard, actionCameraFade onActionComplete) {
    FadeIn(Guarded(guard, std::move(onActionComplete)));
}

void CameraFadeController::FadeIn(Component* guard, actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    FadeIn(Guarded(guard, std::move(onActionStart)), Guarded(guard, std::move(onActionComplete)));
}

void CameraFadeController::FadeOut() {
    _onActionStart = nullptr;
    _onActionComplete = nullptr;
    SetColor(0.0f);
}

void CameraFadeController::FadeOut(actionCameraFade onActionComplete) {
    _onActionStart = nullptr;
    _onActionComplete = std::move(onActionComplete);
    SetColor(0.0f);
}

void CameraFadeController::FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    SetColor(0.0f);
}

void CameraFadeController::FadeOut(Component* guard, actionCameraFade onActionComplete) {
    FadeOut(Guarded(guard, std::move(onActionComplete)));
}

void CameraFadeController::FadeOut(Component* guard, actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    FadeOut(Guarded(guard, std::move(onActionStart)), Guarded(guard, std::move(onActionComplete)));
}

// Sets the fields itself, as the overloads without a length go through the default fade time.
void CameraFadeController::FadeIn(Component* guard, float seconds, actionCameraFade onActionComplete) {
    _onActionStart = nullptr;
    _onActionComplete = Guarded(guard, std::move(onActionComplete));
    SetColor(1.0f, seconds);
}

void CameraFadeController::FadeOut(Component* guard, float seconds, actionCameraFade onActionComplete) {
    _onActionStart = nullptr;
    _onActionComplete = Guarded(guard, std::move(onActionComplete));
    SetColor(0.0f, seconds);
}

void CameraFadeController::SetColor(float _to) { SetColor(_to, _cameraFadeTime); }

void CameraFadeController::SetColor(float _to, float seconds) {
    // Without a cover the fade still runs its time and calls back: whoever waits on it goes on.
    if (SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetEnabled(true);
    } else {
        Log::Error("The screen fade has no cover sprite; it fades nothing and calls back on time");
    }
    // A new fade replaces a running one: its completion never runs.
    Tween::Stop(Owner());
    // Starts from the present alpha, so a fade cut off at 0.4 goes on from there without a jump,
    // yet still takes the full `seconds`.
    Tween::Value(Owner(), Alpha(), _to, seconds)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale()
        .OnStart(this, [this] { OnColor_Start(); })
        .OnUpdate(this, [this](float val) { OnColor_Update(val); })
        .OnComplete(this, [this] { OnColor_Complete(); });
}

void CameraFadeController::OnColor_Start() {
    // Cleared before the call, so a callback that starts another fade keeps its new one.
    actionCameraFade start = std::move(_onActionStart);
    _onActionStart = nullptr;
    if (start) start();
}

void CameraFadeController::OnColor_Update(float val) {
    SpriteRenderer* sprite = _spriteRenderer.Get();
    if (!sprite) return;
    Rgba c = sprite->Color();
    // Only the alpha changes; the cover keeps its tint.
    c.a = val;
    sprite->SetColor(c);
}

void CameraFadeController::OnColor_Complete() {
    SpriteRenderer* sprite = _spriteRenderer.Get();
    // A fully clear cover need not be drawn. This comes before the callback, because a fade
    // started there enables the sprite again and must not have that undone.
    if (sprite && Alpha() == 0.0f) sprite->SetEnabled(false);
    // The callback stays until the next fade replaces it; a copy runs, so it may start a fade.
    actionCameraFade complete = _onActionComplete;
    if (complete) complete();
}
