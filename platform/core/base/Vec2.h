/*
 * Provides 2D vector arithmetic on plain values. The compound operators are built on the simple
 * ones, and equality compares floats exactly, so computed results that differ by rounding are
 * unequal.
 */
#pragma once
// A point or vector in points (design coordinates) or any local space.
#include <cmath>

namespace stage {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero if the result is to be finite.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    // hypot avoids overflow in the intermediate squares; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    // An exact test without tolerance: a tiny remainder counts as non-zero.
    bool isZero() const { return x == 0.0f && y == 0.0f; }

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 middle() { return {0.5f, 0.5f}; }
};

}  // namespace stage
