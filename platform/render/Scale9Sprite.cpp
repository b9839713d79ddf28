/*
 * Fills the node's content size from one frame, either as a single stretched quad or as up to nine
 * quads cut along the cap insets. The create functions that take a picture end in Sprite's init
 * functions, which call the virtual setSpriteFrame here, so default insets are in place before the
 * first draw. Each draw reads insets, rendering type and size afresh, so changing them needs no
 * rebuild.
 */
#include "platform/render/Scale9Sprite.h"

#include <algorithm>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"
#include "platform/render/QuadMaker.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace stage {

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = makeAutoreleased<Scale9Sprite>();
    sprite->setAnchorPoint(Vec2::middle());
    return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Scale9Sprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    Scale9Sprite* sprite = create();
    return texture && sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Scale9Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    // A replacement frame keeps the size the node already has, while a first frame sets it from
    // the picture. The size is saved beforehand because the base method overwrites it.
    const bool keepSize = frame_ && getContentSize().width > 0;
    const Size size = getContentSize();
    Sprite::setSpriteFrame(frame);
    const Size original = frame->getOriginalSize();
    // The rectangle is the stretchable centre: a 30 × 60 point frame gives {10, 20, 10, 20}.
    // Custom insets are replaced here, so set them after the frame.
    capInsets_ = {original.width / 3, original.height / 3, original.width / 3, original.height / 3};
    if (keepSize) {
        setContentSize(size);
    }
}

void Scale9Sprite::setState(State state) {
    state_ = state;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(
        state == State::Gray ? GLProgram::PositionTextureColorGray
                             : GLProgram::PositionTextureColor));
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!frame_) {
        return;
    }
    const Size size = getContentSize();
    const Rect& pixels = frame_->getRectInPixels();
    if (renderingType_ == RenderingType::Simple) {
        const Quad quad = QuadMaker::make(*frame_, Rect{{}, pixels.size}, Rect{{}, size}, transform,
                                          vertexColor(), flippedX_, flippedY_);
        renderer.addQuads(&quad, 1, frame_->getTexture(), programState_.get(), blend_);
        return;
    }
    // Columns and rows: edges in frame pixels (top down) and in local points (bottom up).
    const float s = Director::getInstance().getContentScaleFactor();
    const Size original = frame_->getOriginalSize();
    const float left = std::clamp(capInsets_.getMinX(), 0.0f, original.width);
    // Limited to what the left cap leaves, so the two caps cannot overlap and std::clamp gets an
    // upper bound no lower than its lower one.
    const float right =
        std::clamp(original.width - capInsets_.getMaxX(), 0.0f, original.width - left);
    const float top = std::clamp(capInsets_.getMinY(), 0.0f, original.height);
    const float bottom =
        std::clamp(original.height - capInsets_.getMaxY(), 0.0f, original.height - top);
    // Corners shrink together when the node is smaller than its caps.
    const float kx =
        left + right > size.width && left + right > 0 ? size.width / (left + right) : 1.0f;
    const float ky =
        top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1.0f;
    // With default insets, a 30 × 30 point frame at scale 2 in a 100 × 60 node gives px {0, 20,
    // 40, 60} and lx {0, 10, 90, 100}. ly falls as {60, 50, 10, 0}, so row 0 is the top one in
    // both spaces.
    const float px[4] = {0, left * s, pixels.size.width - right * s, pixels.size.width};
    const float py[4] = {0, top * s, pixels.size.height - bottom * s, pixels.size.height};
    const float lx[4] = {0, left * kx, size.width - right * kx, size.width};
    const float ly[4] = {size.height, size.height - top * ky, bottom * ky, 0};
    Quad quads[9];
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect region{px[column], py[row], px[column + 1] - px[column],
                              py[row + 1] - py[row]};
            const Rect local{lx[column], ly[row + 1], lx[column + 1] - lx[column],
                             ly[row] - ly[row + 1]};
            // A node 10 points wide with two 10-point caps gets kx 0.5 and lx {0, 5, 5, 10}: the
            // centre column has no width and is left out, so count can end below nine.
            if (region.size.width <= 0 || region.size.height <= 0 || local.size.width <= 0 ||
                local.size.height <= 0) {
                continue;
            }
            quads[count++] = QuadMaker::make(*frame_, region, local, transform, vertexColor());
        }
    }
    renderer.addQuads(quads, count, frame_->getTexture(), programState_.get(), blend_);
}

}  // namespace stage
