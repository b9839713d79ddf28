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

}  // namespace stage
