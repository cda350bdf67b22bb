#pragma once

#include <string>
#include <vector>

#include "platform/bones/Keyframe.h"
#include "platform/bones/TextureRef.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"

namespace engine {

// What a clip does when its frame passes an end.
enum class WrapMode {
    Once,          // stops at the end it runs towards (the pose stays)
    Loop,          // starts again from the other end
    PingPong,      // turns round at each end
    ClampForever   // holds the end pose and keeps counting as playing
};

// The keyed channels of one bone in one clip. An empty track leaves that channel
// alone, so game code may move what a clip does not key.
struct BoneTrack {
    int bone = 0;
    KeyTrack<Vec2> position;
    KeyTrack<float> rotation;  // degrees
    KeyTrack<Vec2> scale;
    KeyTrack<TextureRef> texture;  // always stepped
    KeyTrack<Rgba> color;
    KeyTrack<int> depth;       // always stepped
    KeyTrack<bool> visible;    // always stepped
};

// A user trigger event: raised with its tag when the clip's frame passes it.
struct ClipEvent {
    float frame = 0.0f;
    std::string tag;
};

// A named clip (shared, immutable). It runs from frame 0 to frame `frames`; one
// pass lasts frames / fps seconds at speed 1.
struct ClipData {
    std::string name;
    float fps = 30.0f;
    int frames = 1;
    WrapMode wrap = WrapMode::Once;
    std::vector<BoneTrack> tracks;   // at most one per bone
    std::vector<ClipEvent> events;   // ordered by frame

    // The track of a bone, or null when the clip does not key it.
    const BoneTrack* TrackOf(int bone) const {
        for (const BoneTrack& t : tracks) {
            if (t.bone == bone) return &t;
        }
        return nullptr;
    }
    float Duration() const { return static_cast<float>(frames) / fps; }
};

}  // namespace engine
