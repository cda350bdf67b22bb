#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

// The full-screen cover that fades the picture in and out. One lives for the whole
// run; a scene that brings its own copy loses it at once.
class CameraFadeController : public engine::Component {
public:
    using actionCameraFade = std::function<void()>;

    static CameraFadeController* instance;

    // Fade the cover to opaque (the screen hidden). The fade outlives every scene: a callback
    // that reaches into a component names it as `guard` and is skipped once it is gone.
    void FadeIn();
    void FadeIn(actionCameraFade onActionComplete);
    void FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete);
    void FadeIn(engine::Component* guard, actionCameraFade onActionComplete);
    void FadeIn(engine::Component* guard, actionCameraFade onActionStart, actionCameraFade onActionComplete);
    // Fade the cover to transparent (the screen visible).
    void FadeOut();
    void FadeOut(actionCameraFade onActionComplete);
    void FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete);
    void FadeOut(engine::Component* guard, actionCameraFade onActionComplete);
    void FadeOut(engine::Component* guard, actionCameraFade onActionStart, actionCameraFade onActionComplete);
    // The same with a time of their own: a scene change's quick fades, which must not keep a child
    // waiting as long as the intro's slow one.
    void FadeIn(engine::Component* guard, float seconds, actionCameraFade onActionComplete);
    void FadeOut(engine::Component* guard, float seconds, actionCameraFade onActionComplete);

    float Alpha() const;

    // Set in the scene: the sprite that covers the screen in front of everything.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _cameraFadeTime = 0.8f;

    // Makes the run's cover: a root object with a dark sprite over the whole view.
    static CameraFadeController* CreateCover();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetColor(float _to);
    void SetColor(float _to, float seconds);
    void OnColor_Start();
    void OnColor_Update(float val);
    void OnColor_Complete();

    actionCameraFade _onActionStart;
    actionCameraFade _onActionComplete;
};
