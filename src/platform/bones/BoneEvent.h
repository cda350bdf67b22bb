#pragma once

#include <string>

namespace engine {

class BoneAnimation;

// A user trigger event as listeners receive it. `animation` is valid during the
// callback; a listener may destroy it (the drain stops then).
struct BoneEvent {
    BoneAnimation* animation = nullptr;
    std::string tag;
    std::string clip;
    int clipIndex = -1;
    float frame = 0.0f;
};

}  // namespace engine
