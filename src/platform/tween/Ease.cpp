#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/MathUtil.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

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
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * kPi / 4.5f;
    if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
}

// In-out made of a power curve.
float InOutPow(float t, float p) {
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseInSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::EaseOutSine: return std::sin(t * kPi / 2.0f);
        case Ease::EaseInOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::EaseInQuad: return t * t;
        case Ease::EaseOutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::EaseInOutQuad: return InOutPow(t, 2.0f);
        case Ease::EaseInCubic: return t * t * t;
        case Ease::EaseOutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::EaseInOutCubic: return InOutPow(t, 3.0f);
        case Ease::EaseInQuart: return std::pow(t, 4.0f);
        case Ease::EaseOutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::EaseInOutQuart: return InOutPow(t, 4.0f);
        case Ease::EaseInQuint: return std::pow(t, 5.0f);
        case Ease::EaseOutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::EaseInOutQuint: return InOutPow(t, 5.0f);
        case Ease::EaseInExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::EaseOutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::EaseInOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::EaseInCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::EaseOutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::EaseInOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::EaseInBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::EaseOutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::EaseInOutBack:
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
        case Ease::EaseInBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::EaseOutBounce: return OutBounce(t);
        case Ease::EaseInOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::EaseInElastic: return InElastic(t);
        case Ease::EaseOutElastic: return OutElastic(t);
        case Ease::EaseInOutElastic: return InOutElastic(t);
    }
    return t;
}

}  // namespace engine
