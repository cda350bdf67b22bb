/*
 * Leave hands its callback to exactly one carrier, the cover, the guard's timer or a direct call,
 * and Arrive leaves a cover that is already clear alone.
 */
#include "app/SceneChange.h"

#include "app/CameraFadeController.h"

namespace SceneChange {

void Leave(engine::Component* guard, std::function<void()> then) {
    if (CameraFadeController* fade = CameraFadeController::instance) {
        fade->FadeIn(guard, kFadeSeconds, std::move(then));
    } else if (guard) {
        guard->Invoke("SceneChange", kFadeSeconds, std::move(then));
    } else if (then) {
        then();
    }
}

void Arrive(engine::Component* guard) {
    CameraFadeController* fade = CameraFadeController::instance;
    if (fade && fade->Alpha() > 0.0f) fade->FadeOut(guard, kFadeSeconds, nullptr);
}

}  // namespace SceneChange
