#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bones/BoneData.h"
#include "platform/bones/ClipData.h"
#include "platform/render/TextureAtlas.h"

namespace engine {

// A loaded rig: its atlases, bones and clips. Shared between every animation that
// shows it and never changed after loading; what an animation changes (texture
// swaps, rewritten depths, play states) lives in the animation.
struct SkeletonData {
    std::string name;
    std::vector<std::shared_ptr<const TextureAtlas>> atlases;
    std::vector<BoneData> bones;  // parents before children
    std::vector<ClipData> clips;

    int FindBone(const std::string& boneName) const {
        for (const BoneData& b : bones) {
            if (b.name == boneName) return b.index;
        }
        return -1;
    }
    int FindClip(const std::string& clipName) const {
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (clips[i].name == clipName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
