/*
 * Builds nine-slice sprites that hold their own HSV program state and upload their colour matrix
 * when drawn. Each factory goes through the plain create, which installs that state before a
 * picture is loaded. The inherited HSV setters only mark values; draw turns them into the uniform.
 */
#include "gx/shader/Scale9SpriteWithHsv.h"

#include "gx/shader/ShaderUtils.h"
#include "platform/core/base/Create.h"
#include "platform/render/GL.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace gx {

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create() {
    auto* sprite = stage::makeAutoreleased<Scale9SpriteWithHsv>();
    sprite->setAnchorPoint(stage::Vec2::middle());
    sprite->initHsv();
    return sprite;
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file) {
    Scale9SpriteWithHsv* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file, const stage::Rect& rect) {
    stage::Texture2D* texture = stage::TextureCache::getInstance().addImage(file);
    Scale9SpriteWithHsv* sprite = create();
    // The texture is tested first, so a failed load never reaches initWithTexture.
    return texture && sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(stage::SpriteFrame* frame) {
    Scale9SpriteWithHsv* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(stage::SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Scale9SpriteWithHsv::initHsv() {
    // Until this runs hsvState_ is null, and the setGLProgramState override would let only null
    // through.
    hsvState_ = createHsvProgramState();
    stage::Scale9Sprite::setGLProgramState(hsvState_.get());
}

void Scale9SpriteWithHsv::setGLProgramState(stage::GLProgramState* state) {
    if (state == hsvState_.get()) {
        stage::Scale9Sprite::setGLProgramState(state);
    }
}

// The base class is not called, so the sprite's look follows its HSV values alone.
void Scale9SpriteWithHsv::setState(State state) {
    // The grey state is saturation 0 here; the program stays.
    state_ = state;
}

void Scale9SpriteWithHsv::draw(stage::Renderer& renderer, const stage::AffineTransform& transform) {
    // Has to precede the upload: getHsvMatrix returns the cached product, which is stale while a
    // flag is set.
    updateMatrix();
    // A value rather than a callback: the renderer can tell an unchanged
    // button from a changed one.
    if (hsvState_) {
        hsvState_->setUniform("u_hsv", getHsvMatrix());
    }
    stage::Scale9Sprite::draw(renderer, transform);
}

}  // namespace gx
