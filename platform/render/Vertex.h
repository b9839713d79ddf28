#pragma once
// What the sprite batch stores per corner: a position in world points, a
// premultiplied colour and a texture coordinate.
#include <cstdint>

#include "platform/core/base/Color.h"

namespace stage {

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex corners[4];
};

// The vertex colour of a node: its displayed colour scaled by its displayed
// opacity, for premultiplied blending.
inline Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity) {
    return {static_cast<std::uint8_t>(color.r * opacity / 255), static_cast<std::uint8_t>(color.g * opacity / 255),
            static_cast<std::uint8_t>(color.b * opacity / 255), opacity};
}

}  // namespace stage
