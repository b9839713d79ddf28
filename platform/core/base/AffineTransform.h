#pragma once
// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#include "platform/core/base/Rect.h"

namespace stage {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed corners.
    Rect apply(const Rect& r) const;
    // this ∘ inner: apply inner first, then this.
    AffineTransform operator*(const AffineTransform& inner) const;
    AffineTransform inverse() const;
    constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace stage
