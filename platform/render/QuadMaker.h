#pragma once
// Builds the quad that shows part of a sprite frame in a rectangle of a
// node's local space, placed in the world by the node's transform. Regions
// are given upright, in the frame's pixels from its top-left corner, so
// nine-slice pieces of rotated frames come out right.
#include "platform/core/base/AffineTransform.h"
#include "platform/render/PremultipliedColor.h"
#include "platform/render/Quad.h"

namespace stage {

class SpriteFrame;

struct QuadMaker {
    static Quad make(const SpriteFrame& frame, const Rect& region, const Rect& local,
                     const AffineTransform& transform, Color4B color, bool flipX = false,
                     bool flipY = false);
    // A plain coloured rectangle (for the white texture).
    static Quad solid(const Rect& local, const AffineTransform& transform, Color4B color);
};

}  // namespace stage
