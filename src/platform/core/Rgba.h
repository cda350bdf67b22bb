/*
 * Holds colours as float channels, which can be multiplied and blended, or as byte channels, with
 * conversions both ways. Only the conversion to bytes clamps to 0..1; the float operations leave
 * out-of-range values as they are.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Colour as four floats 0..1.
struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Rgba&) const = default;

    constexpr Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // t is not clamped, so values outside 0..1 extrapolate; alpha is blended like the other
    // channels.
    static constexpr Rgba Lerp(const Rgba& x, const Rgba& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Rgba White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
};

// Colour as four bytes.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba8&) const = default;

    static Rgba8 From(const Rgba& c) {
        // Adding 0.5 rounds to nearest instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Rgba ToRgba() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
