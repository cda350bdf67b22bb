#pragma once

#include <functional>

#include "platform/core/Component.h"

// The short fade through the run's cover that every change of scene takes, so a child never sees
// one picture cut into the next: the scene that goes fades to the cover first, and the one that
// comes fades out of it.
namespace SceneChange {

// Short enough that a press still feels answered at once.
inline constexpr float kFadeSeconds = 0.3f;

// Fades the cover in, then calls `then` (skipped once `guard` is gone). Without a cover (a scene
// started on its own) `then` comes after the same time, so a scene goes as soon either way; with
// neither a cover nor a guard, at once.
void Leave(engine::Component* guard, std::function<void()> then);
// Fades the cover away when it shows: the scene came through a scene change.
void Arrive(engine::Component* guard);

}  // namespace SceneChange
