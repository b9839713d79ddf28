/*
 * Holds a width and height, zero by default, with uniform scaling and exact float comparison.
 */
#pragma once

namespace stage {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

}  // namespace stage
