#pragma once

namespace engine {

// A service that runs at fixed points of every frame (tweens, bone animation, particles, audio).
// The engine owns its systems and ticks them in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the components' Update, the delayed calls and the routines.
    virtual void AfterUpdate() {}
    // After the components' LateUpdate: the last chance to change what this frame draws.
    virtual void AfterLateUpdate() {}
    // After the end-of-frame clean-up, when destroyed objects are gone.
    virtual void EndOfFrame() {}
};

}  // namespace engine
