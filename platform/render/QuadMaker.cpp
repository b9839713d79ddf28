/*
 * Turns a rectangle and a transform into four finished vertices. One shared helper fills positions
 * and colour; the textured path then works out where each corner samples the sheet, while the
 * solid path gives all corners the same spot.
 */
#include "platform/render/QuadMaker.h"

#include <utility>

#include "platform/render/SpriteFrame.h"

namespace stage {
namespace {

// Leaves u and v untouched, so the caller must write them before the quad is used.
void place(Quad& q, const Rect& local, const AffineTransform& t, Color4B color) {
    const Vec2 corners[4] = {{local.getMinX(), local.getMinY()},
                             {local.getMaxX(), local.getMinY()},
                             {local.getMinX(), local.getMaxY()},
                             {local.getMaxX(), local.getMaxY()}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = t.apply(corners[i]);
        q.corners[i].x = p.x;
        q.corners[i].y = p.y;
        q.corners[i].r = color.r;
        q.corners[i].g = color.g;
        q.corners[i].b = color.b;
        q.corners[i].a = color.a;
    }
}

}  // namespace

Quad QuadMaker::make(const SpriteFrame& frame, const Rect& region, const Rect& local,
                     const AffineTransform& transform, Color4B color, bool flipX, bool flipY) {
    Quad q;
    place(q, local, transform, color);
    const Texture2D* texture = frame.getTexture();
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    const Rect& rect = frame.getRectInPixels();
    // Upright corner positions inside the frame, as fractions: left, right, top, bottom.
    float left = region.getMinX(), right = region.getMaxX();
    float top = region.getMinY(), bottom = region.getMaxY();
    // Flips mirror about the whole frame, not the region: with a frame width of 100 and a region
    // from 0 to 30, left becomes 100 and right 70.
    if (flipX) {
        left = rect.size.width - left;
        right = rect.size.width - right;
    }
    if (flipY) {
        top = rect.size.height - top;
        bottom = rect.size.height - bottom;
    }
    auto uv = [&](float x, float y) -> std::pair<float, float> {
        if (!frame.isRotated()) {
            return {(rect.origin.x + x) / w, (rect.origin.y + y) / h};
        }
        // Stored turned clockwise: upright x runs down the sheet, upright y runs right to left.
        return {(rect.origin.x + rect.size.height - y) / w, (rect.origin.y + x) / h};
    };
    // Region y grows downward and local y upward, so the bottom corners take `bottom`. For a
    // rotated frame at (10, 20) with upright size 30 by 50, upright (0, 0) samples sheet pixel
    // (60, 20) and (30, 50) samples (10, 50).
    const std::pair<float, float> coords[4] = {uv(left, bottom), uv(right, bottom), uv(left, top),
                                               uv(right, top)};
    for (int i = 0; i < 4; ++i) {
        q.corners[i].u = coords[i].first;
        q.corners[i].v = coords[i].second;
    }
    return q;
}

Quad QuadMaker::solid(const Rect& local, const AffineTransform& transform, Color4B color) {
    Quad q;
    place(q, local, transform, color);
    for (auto& corner : q.corners) {
        corner.u = 0.5f;
        corner.v = 0.5f;
    }
    return q;
}

}  // namespace stage
