#pragma once

namespace engine {

// The easing curves (the classic Penner set, back overshoot 1.70158).
enum class Ease {
    Linear,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

// The curve a tween gets when nobody sets one: a soft stop reads friendlier than a linear one.
inline constexpr Ease kDefaultEase = Ease::EaseOutQuad;

// The eased value at t in 0..1; every curve gives 0 at 0 and 1 at 1 (back and elastic overshoot between).
float EaseValue(Ease ease, float t);

// A curve as a plain function (t outside 0..1 is clamped), to call on every update without
// choosing again: kEaseCurves[static_cast<int>(ease)] is the curve of `ease`.
using EaseCurve = float (*)(float t);
inline constexpr int kEaseCount = static_cast<int>(Ease::EaseInOutElastic) + 1;
extern const EaseCurve kEaseCurves[kEaseCount];
EaseCurve EaseCurveOf(Ease ease);

}  // namespace engine
