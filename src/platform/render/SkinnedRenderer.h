#pragma once

namespace engine {

// Marks renderers whose mesh follows a skeleton (the bone animation). Touch tests tell
// "skinned mesh" bounds from plain mesh bounds by it.
class SkinnedRenderer {
public:
    virtual ~SkinnedRenderer() = default;
};

}  // namespace engine
