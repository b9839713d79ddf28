#pragma once
#include "platform/render/Vertex.h"

namespace stage {

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex corners[4];
};

}  // namespace stage
