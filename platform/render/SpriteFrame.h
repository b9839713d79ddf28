#pragma once
// A rectangle of a texture that a sprite shows. Rectangles are in texture
// pixels; a rotated frame is stored turned 90° clockwise in its sheet, so
// its rectangle in the texture has width and height swapped. Trimmed
// frames remember their untrimmed size and the offset of the kept part's
// centre from the untrimmed centre.
#include "platform/core/base/Rect.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Texture2D.h"

namespace stage {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                               Vec2 offsetInPixels, Size originalSizeInPixels);

    Texture2D* getTexture() const { return texture_.get(); }
    // The frame's upright size in pixels (width and height as shown).
    const Rect& getRectInPixels() const { return rect_; }
    Rect getRect() const;  // in points
    bool isRotated() const { return rotated_; }
    Vec2 getOffsetInPixels() const { return offset_; }
    Size getOriginalSizeInPixels() const { return originalSize_; }
    Size getOriginalSize() const;  // in points

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace stage
