#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180;
inline constexpr float RADIANS_TO_DEGREES = 180 / PI;
/// The time of something that has not happened yet: any period has passed since it.
inline constexpr float NEVER = -std::numeric_limits<float>::infinity();

/// Limits to a range; unlike std::clamp it accepts an empty one, where the lower bound wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// Interpolates, with `t` limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// +1 or -1; zero counts as +1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

/// The nearest whole number, halves to the even neighbour, saturating.
int RoundToInt(float value);

/// Moves towards a target like a critically damped spring; `velocity` is the caller's state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// The unit vector along `v`, or zero for a vector without length.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

/// The direction of `v` in degrees, counter-clockwise from the x axis.
float DegreesOf(Vec2 v);

/// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// An upright rectangle, y up.
struct Box {
    Vec2 min{0}, max{0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    /// Half the size.
    Vec2 Extents() const { return Size() / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    void Enclose(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Enclose(const Box& other) {
        Enclose(other.min);
        Enclose(other.max);
    }
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns counter-clockwise by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// The upright box around the image of `box`.
    Box operator*(const Box& box) const;
    /// A flattened transform has no inverse; it answers one that sends everything to the origin.
    Affine Inverse() const;
};

}  // namespace engine
