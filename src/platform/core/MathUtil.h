/*
 * Angle conversion factors and small float helpers.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is not clamped: Lerp(2, 6, 1.5) gives 8.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute, whatever the size of a and b.
inline bool Approximately(float a, float b, float epsilon = 1e-5f) { return std::fabs(a - b) <= epsilon; }

}  // namespace engine
