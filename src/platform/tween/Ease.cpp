/*
 * Computes the easing curves as plain functions and gathers them in a table indexed by the Ease
 * enumeration. EaseValue picks an entry through EaseCurveOf and calls it; a caller that runs one
 * curve on every update can keep the pointer instead. The Curve functions clamp t first and then
 * apply their formula, directly or through the shared bounce, elastic and power helpers. OutBounce
 * and InOutPow rely on that clamping, since they check no range themselves.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/MathUtil.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness. n is d squared, so the first reaches 1 at t = 1/d; each
// later one is shifted to its low point (0.75, 0.9375, 0.984375) and climbs back to 1 where the
// next begins. For t = 0.5 the second applies: t becomes about -0.0455 and the result is 0.0156 +
// 0.75 = 0.7656. Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are returned exactly because the formula misses at 0: it would give about -0.0005
    // there.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
}

// InElastic turned round, 1 - InElastic(1 - t). Here the formula misses at the other end, giving
// about 1.0005 at t = 1 without the guard.
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // A wider divisor than in the one-sided curves, because t runs at double speed here. The phase
    // 11.125 puts the sine at -1 for t = 0.5, so both halves meet at 0.5.
    constexpr float c = 2.0f * kPi / 4.5f;
    if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
}

// In-out made of a power curve.
float InOutPow(float t, float p) {
    // The factor 2^(p-1) makes the first half end at exactly 0.5, where the second takes over.
    // With p = 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

// Each curve clamps its own t, so a bound curve needs no wrapper.
float CurveLinear(float t) {
    t = Clamp01(t);
    return t;
}

float CurveEaseInSine(float t) {
    t = Clamp01(t);
    return 1.0f - std::cos(t * kPi / 2.0f);
}

float CurveEaseOutSine(float t) {
    t = Clamp01(t);
    return std::sin(t * kPi / 2.0f);
}

float CurveEaseInOutSine(float t) {
    t = Clamp01(t);
    return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float CurveEaseInQuad(float t) {
    t = Clamp01(t);
    return t * t;
}

float CurveEaseOutQuad(float t) {
    t = Clamp01(t);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

float CurveEaseInOutQuad(float t) {
    t = Clamp01(t);
    return InOutPow(t, 2.0f);
}

float CurveEaseInCubic(float t) {
    t = Clamp01(t);
    return t * t * t;
}

float CurveEaseOutCubic(float t) {
    t = Clamp01(t);
    return 1.0f - std::pow(1.0f - t, 3.0f);
}

float CurveEaseInOutCubic(float t) {
    t = Clamp01(t);
    return InOutPow(t, 3.0f);
}

float CurveEaseInQuart(float t) {
    t = Clamp01(t);
    return std::pow(t, 4.0f);
}

float CurveEaseOutQuart(float t) {
    t = Clamp01(t);
    return 1.0f - std::pow(1.0f - t, 4.0f);
}

float CurveEaseInOutQuart(float t) {
    t = Clamp01(t);
    return InOutPow(t, 4.0f);
}

float CurveEaseInQuint(float t) {
    t = Clamp01(t);
    return std::pow(t, 5.0f);
}

float CurveEaseOutQuint(float t) {
    t = Clamp01(t);
    return 1.0f - std::pow(1.0f - t, 5.0f);
}

float CurveEaseInOutQuint(float t) {
    t = Clamp01(t);
    return InOutPow(t, 5.0f);
}

float CurveEaseInExpo(float t) {
    t = Clamp01(t);
    // The power alone would start at 2^-10, about 0.001, so 0 is a case of its own;
    // CurveEaseOutExpo does the same at 1.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}

float CurveEaseOutExpo(float t) {
    t = Clamp01(t);
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float CurveEaseInOutExpo(float t) {
    t = Clamp01(t);
    if (t <= 0.0f || t >= 1.0f) return t;
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float CurveEaseInCirc(float t) {
    // Without the clamp a t above 1 would take the root of a negative number and return NaN.
    t = Clamp01(t);
    return 1.0f - std::sqrt(1.0f - t * t);
}

float CurveEaseOutCirc(float t) {
    t = Clamp01(t);
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}

float CurveEaseInOutCirc(float t) {
    t = Clamp01(t);
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
           : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
}

float CurveEaseInBack(float t) {
    t = Clamp01(t);
    // Runs backwards first, lowest at about -0.1 near t = 0.42, and still ends at (kBack + 1) -
    // kBack = 1.
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}

float CurveEaseOutBack(float t) {
    t = Clamp01(t);
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

float CurveEaseInOutBack(float t) {
    t = Clamp01(t);
    return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
           : (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
}

float CurveEaseInBounce(float t) {
    t = Clamp01(t);
    return 1.0f - OutBounce(1.0f - t);
}

float CurveEaseOutBounce(float t) {
    t = Clamp01(t);
    return OutBounce(t);
}

float CurveEaseInOutBounce(float t) {
    t = Clamp01(t);
    // The first half plays the bounce reversed, the second forwards, each squeezed into half the
    // range. For t = 0.25, OutBounce(0.5) = 0.7656 gives (1 - 0.7656) / 2 = 0.117.
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

float CurveEaseInElastic(float t) {
    t = Clamp01(t);
    return InElastic(t);
}

float CurveEaseOutElastic(float t) {
    t = Clamp01(t);
    return OutElastic(t);
}

float CurveEaseInOutElastic(float t) {
    t = Clamp01(t);
    return InOutElastic(t);
}

}  // namespace

// In the order of the enumeration; a curve missing at the end would leave a null behind.
constexpr EaseCurve kEaseCurves[kEaseCount] = {
    CurveLinear,
    CurveEaseInSine,
    CurveEaseOutSine,
    CurveEaseInOutSine,
    CurveEaseInQuad,
    CurveEaseOutQuad,
    CurveEaseInOutQuad,
    CurveEaseInCubic,
    CurveEaseOutCubic,
    CurveEaseInOutCubic,
    CurveEaseInQuart,
    CurveEaseOutQuart,
    CurveEaseInOutQuart,
    CurveEaseInQuint,
    CurveEaseOutQuint,
    CurveEaseInOutQuint,
    CurveEaseInExpo,
    CurveEaseOutExpo,
    CurveEaseInOutExpo,
    CurveEaseInCirc,
    CurveEaseOutCirc,
    CurveEaseInOutCirc,
    CurveEaseInBack,
    CurveEaseOutBack,
    CurveEaseInOutBack,
    CurveEaseInBounce,
    CurveEaseOutBounce,
    CurveEaseInOutBounce,
    CurveEaseInElastic,
    CurveEaseOutElastic,
    CurveEaseInOutElastic,
};
// Checked at compile time. It finds a missing entry but not two swapped ones, so the order has to
// be kept by hand.
constexpr bool EveryEaseHasACurve() {
    for (const EaseCurve curve : kEaseCurves) {
        if (curve == nullptr) return false;
    }
    return true;
}
static_assert(EveryEaseHasACurve(), "a curve for every ease, in the order of the enumeration");

EaseCurve EaseCurveOf(Ease ease) {
    const auto i = static_cast<int>(ease);
    // A number outside the enumeration falls back to entry 0, Linear, so the result is never null
    // and EaseValue can call it unchecked.
    return i >= 0 && i < kEaseCount ? kEaseCurves[i] : kEaseCurves[0];
}

float EaseValue(Ease ease, float t) { return EaseCurveOf(ease)(t); }

}  // namespace engine
