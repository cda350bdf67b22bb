#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/bones/BoneData.h"
#include "platform/bones/TextureRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Rgba.h"

namespace engine {

class BoneAnimation;

// One bone of a playing animation. Its transform is a scene object under the
// animation's object (or under its parent bone), so game code can move it, hang
// colliders or effects on it and read its world position. Clips write only the
// channels they key; whatever else game code sets stays.
//
// Owned by its BoneAnimation; a Bone* is valid as long as the animation is.
class Bone {
public:
    const std::string& Name() const { return data_->name; }
    // Its index into the skeleton's bone data.
    int Index() const { return data_->index; }
    int ParentIndex() const { return data_->parent; }
    const BoneData& Data() const { return *data_; }

    // The bone's scene object; null once it was destroyed.
    GameObject* Transform() const { return transform_.Get(); }
    // Where the picture sits on the bone.
    SpriteTransform& Sprite() { return sprite_; }
    const SpriteTransform& Sprite() const { return sprite_; }

    // The animation's material slot of the picture it shows now (one slot per
    // atlas); -1 when it shows none.
    int MaterialIndex() const { return texture_.atlas; }
    // The picture it shows now: the data's picture with the texture swaps applied.
    TextureRef Texture() const { return texture_; }

    // Game code's switch: an inactive bone draws nothing, nor does any bone under it.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // The bone's own visibility (clips may key it): hides this bone only.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Multiplies the picture; clips may key it.
    const Rgba& Color() const { return color_; }
    void SetColor(const Rgba& color) { color_ = color; }
    // Draw order within the animation: larger depths in front.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

private:
    friend class BoneAnimation;

    // A replacement of one picture by another on this bone, in every clip (clip -1)
    // or within one clip. Applied in the order made, so a later swap may act on
    // the result of an earlier one.
    struct Swap {
        int clip = -1;
        TextureRef from;
        TextureRef to;
        std::uint64_t sequence = 0;
    };

    const BoneData* data_ = nullptr;
    Ref<GameObject> transform_;
    SpriteTransform sprite_;
    bool active_ = true;
    bool visible_ = true;
    Rgba color_ = Rgba::White();
    int depth_ = 0;

    // The picture the data gives the bone now (its rest picture, or the last key of
    // the clip that keys it) and that clip (-1: the rest picture).
    TextureRef baseTexture_;
    int baseClip_ = -1;
    TextureRef texture_;
    std::vector<Swap> swaps_;
    // Per clip, swaps made up to this sequence no longer act within that clip
    // (restored there).
    std::vector<std::pair<int, std::uint64_t>> restoredIn_;
};

}  // namespace engine
