#pragma once

namespace engine {

// Implemented by components whose volume a volume tween may change (audio sources).
class VolumeTarget {
public:
    virtual ~VolumeTarget() = default;
    virtual float TweenVolume() const = 0;
    virtual void SetTweenVolume(float volume) = 0;
};

}  // namespace engine
