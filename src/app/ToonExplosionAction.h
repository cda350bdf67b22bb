#pragma once

#include <functional>

#include "platform/core/Component.h"

// Sits on the animated part of a ToonExplosion and relays the end of its
// animation, which calls OnExplosionComplete (an animation event).
class ToonExplosionAction : public engine::Component {
public:
    using actionOnToonExplosionActionComplete = std::function<void()>;

    // Set by the explosion when it starts; skipped while unset.
    actionOnToonExplosionActionComplete OnToonExplosionActionComplete;

    // The animation has ended. The callback may destroy this object.
    void OnExplosionComplete();
};
