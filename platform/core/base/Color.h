/*
 * Defines small colour values that compare channel by channel and default to opaque white, or
 * plain white where there is no alpha. Full intensity is 255 in the byte types and 1.0 in the
 * float type.
 */
#pragma once
// Colours: bytes for what nodes store, floats for what shaders receive.
#include <cstdint>

namespace stage {

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B gray() { return {166, 166, 166}; }
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    // Must be declared, because the constructors below would otherwise suppress the default one.
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t ar, std::uint8_t ag, std::uint8_t ab, std::uint8_t aa)
        : r(ar), g(ag), b(ab), a(aa) {}
    constexpr Color4B(Color3B c, std::uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    constexpr bool operator==(const Color4B&) const = default;
};

// Without constructors this stays an aggregate, and channels left out of the braces keep 1.0: {0,
// 0, 0} is opaque black.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace stage
