/*
 * Turns a file, texture or named frame into a sprite frame and draws it as one quad. Textures and
 * files are first wrapped in a new SpriteFrame, so these paths meet in initWithSpriteFrame and
 * then in the virtual setSpriteFrame, where a subclass can step in. Drawing keeps no geometry
 * between calls: it derives the quad from the frame, the content size and the transform it is
 * given.
 */
#include "platform/render/Sprite.h"

#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/render/QuadMaker.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace stage {

Sprite* Sprite::create() {
    auto* sprite = makeAutoreleased<Sprite>();
    sprite->setAnchorPoint(Vec2::middle());
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, Rect{{}, texture->getContentSize()});
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    // An unknown name is logged here because the init functions further down only report failure
    // and no longer know the name.
    if (frame == nullptr) {
        Log::printf(LogLevel::Warning, "stage", "no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& r) {
    if (texture == nullptr) {
        return false;
    }
    const float s = Director::getInstance().getContentScaleFactor();
    // The caller's rectangle is in points but frames store pixels: at scale 2, {10, 0, 20, 20}
    // becomes {20, 0, 40, 40}. Without this the sprite would show the wrong part of the texture.
    return initWithSpriteFrame(SpriteFrame::create(
        texture, Rect{r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s}));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture && initWithTexture(texture, Rect{{}, texture->getContentSize()});
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null leaves the present frame and size alone, so setting a frame by an unknown name changes
    // nothing.
    if (frame == nullptr) {
        return;
    }
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture) {
        initWithTexture(texture, Rect{{}, texture->getContentSize()});
    }
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance().addImage(file));
}

// Needs a frame; draw checks for one first. A 60 × 30 pixel part of a 100 × 50 original with
// offset (5, 0) starts at pixel (25, 10). At scale 2 and the natural 50 × 25 point size that gives
// {12.5, 5, 30, 15}; doubling the content width to 100 doubles x and width to 25 and 60.
Rect Sprite::trimmedRect() const {
    const float s = Director::getInstance().getContentScaleFactor();
    const Rect& r = frame_->getRectInPixels();
    const Size original = frame_->getOriginalSizeInPixels();
    const Vec2 offset = frame_->getOffsetInPixels();
    const float x = (original.width - r.size.width) / 2 + offset.x;
    const float y = (original.height - r.size.height) / 2 + offset.y;
    const Size content = getContentSize();
    // The ratio of actual to natural size carries a resized node's stretch over to the trimmed
    // part. An original side of zero keeps a factor of 1 and avoids dividing by zero.
    const float kx = original.width > 0 ? content.width / (original.width / s) : 1.0f;
    const float ky = original.height > 0 ? content.height / (original.height / s) : 1.0f;
    return {x / s * kx, y / s * ky, r.size.width / s * kx, r.size.height / s * ky};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!frame_) {
        return;
    }
    const Rect& pixels = frame_->getRectInPixels();
    const Quad quad = QuadMaker::make(*frame_, Rect{{}, pixels.size}, trimmedRect(), transform,
                                      vertexColor(), flippedX_, flippedY_);
    renderer.addQuads(&quad, 1, frame_->getTexture(), programState_.get(), blend_);
}

std::string Sprite::getDescription() const {
    return "<Sprite | tag = " + std::to_string(getTag()) + ">";
}

}  // namespace stage
