/*
 * Stores a frame's geometry in pixels and converts it to points on request with the director's
 * current content scale, so a changed scale shows in the next call.
 */
#include "platform/render/SpriteFrame.h"

#include "platform/core/scene/Director.h"

namespace stage {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // A plain rectangle counts as untrimmed: it has no offset and its original size is its own
    // size.
    return create(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
    // Callers get null for a missing texture, which Sprite's init reports as failure.
    if (texture == nullptr) {
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

Rect SpriteFrame::getRect() const {
    const float s = Director::getInstance().getContentScaleFactor();
    return {rect_.origin.x / s, rect_.origin.y / s, rect_.size.width / s, rect_.size.height / s};
}

Size SpriteFrame::getOriginalSize() const {
    const float s = Director::getInstance().getContentScaleFactor();
    return {originalSize_.width / s, originalSize_.height / s};
}

}  // namespace stage
