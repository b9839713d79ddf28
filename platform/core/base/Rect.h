/*
 * Stores an axis-aligned rectangle as a corner and a size, and derives its edges from them. The
 * tests and the union take origin as the minimum corner, so they expect a width and height that
 * are not negative.
 */
#pragma once
#include <algorithm>

#include "platform/core/base/Size.h"
#include "platform/core/base/Vec2.h"

namespace stage {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMinY() const { return origin.y; }
    float getMaxX() const { return origin.x + size.width; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMidY() const { return origin.y + size.height / 2; }

    bool containsPoint(Vec2 p) const {
        // Edges count as inside, so a point on the border shared by two neighbours lies in both.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& o) const {
        // Two rectangles are apart when one ends before the other begins on either axis. The
        // comparisons are strict, so spans 0 to 10 and 10 to 20 intersect.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    // An empty rectangle still counts through its origin: a default one joined with (5, 5, 2, 2)
    // gives (0, 0, 7, 7).
    Rect unionWithRect(const Rect& o) const {
        float minX = std::min(getMinX(), o.getMinX());
        float minY = std::min(getMinY(), o.getMinY());
        return {minX, minY, std::max(getMaxX(), o.getMaxX()) - minX,
                std::max(getMaxY(), o.getMaxY()) - minY};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace stage
