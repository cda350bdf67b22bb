#pragma once

#include <vector>

namespace engine {

// How a keyed value travels from one key to the next. The curve belongs to the
// earlier key of the pair. Every curve is plain arithmetic (no library calls), so
// a fixed-step run gives the same poses on every machine.
enum class Curve {
    Linear,
    Step,    // holds the key's value until the next key
    Smooth,  // eases in and out (3t^2 - 2t^3)
    EaseIn,  // starts slowly (t^2)
    EaseOut  // ends slowly (1 - (1 - t)^2)
};

// Maps a segment's linear progress 0..1 through the curve.
inline float ApplyCurve(Curve curve, float t) {
    switch (curve) {
        case Curve::Step: return 0.0f;
        case Curve::Smooth: return t * t * (3.0f - 2.0f * t);
        case Curve::EaseIn: return t * t;
        case Curve::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        case Curve::Linear: break;
    }
    return t;
}

// One key of a channel: a value at a frame of its clip.
template <class T>
struct Keyframe {
    float frame = 0.0f;
    T value{};
    Curve curve = Curve::Linear;
};

// A channel's keys, ordered by frame (strictly increasing, checked by the loader).
template <class T>
using KeyTrack = std::vector<Keyframe<T>>;

}  // namespace engine
