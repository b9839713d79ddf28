/*
 * Builds a frame buffer around a colour texture, draws node trees into it through the shared
 * renderer, and copies the result back to memory. Creation makes the GL objects, checks them, and
 * only then wraps the colour texture for use as a sprite. Drawing puts the node's visit between a
 * push and a pop of the renderer's target, so the earlier target is current again afterwards. The
 * GL names belong to this object and go with it.
 */
#include "platform/render/RenderTexture.h"

#include <cmath>
#include <vector>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/render/GL.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace stage {

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        STAGE_ASSERT_FAIL();
        return nullptr;
    }
    auto* target = new RenderTexture();
    // Autoreleased before any GL work, so the early return for an incomplete frame buffer needs no
    // delete: the destructor frees the names made by then.
    target->autorelease();
    const float s = Director::getInstance().getContentScaleFactor();
    target->points_ = {static_cast<float>(width), static_cast<float>(height)};
    // Rounds to the nearest pixel: 101 points at scale 1.5 give 151.5, which becomes 152.
    target->pixelsWide_ = static_cast<int>(std::lround(width * s));
    target->pixelsHigh_ = static_cast<int>(std::lround(height * s));
    target->setContentSize(target->points_);

    // The caller may be in the middle of drawing elsewhere, so the bound frame buffer is
    // remembered and put back before either return below.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &target->colour_);
    glBindTexture(GL_TEXTURE_2D, target->colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target->pixelsWide_, target->pixelsHigh_, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target->depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target->pixelsWide_,
                          target->pixelsHigh_);
    glGenFramebuffers(1, &target->frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target->depthStencil_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Log::printf(LogLevel::Error, "stage", "render texture %dx%d incomplete", width, height);
        return nullptr;
    }
    target->texture_ =
        Texture2D::createForTarget(target->colour_, target->pixelsWide_, target->pixelsHigh_);
    target->sprite_ = Sprite::createWithTexture(target->texture_.get());
    // GL rows run bottom up.
    target->sprite_->setFlippedY(true);
    return target;
}

RenderTexture::~RenderTexture() {
    // The frame buffer is generated last, so a nonzero name means the other two exist as well.
    if (frameBuffer_ != 0) {
        glDeleteFramebuffers(1, &frameBuffer_);
        glDeleteRenderbuffers(1, &depthStencil_);
        glDeleteTextures(1, &colour_);
    }
}

void RenderTexture::renderNode(Node* node, Renderer& renderer, const Color4F& clear) {
    renderNode(node, renderer,
               node->getParent() ? node->getParent()->getNodeToWorldTransform()
                                 : AffineTransform::identity(),
               clear);
}

void RenderTexture::renderNode(Node* node, Renderer& renderer, const AffineTransform& parent,
                               const Color4F& clear) {
    // Quads from the visit may still be queued when it returns. popTarget flushes before it
    // switches back, so the last ones land in this frame buffer too.
    renderer.pushTarget(
        frameBuffer_, {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)}, points_);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    node->visit(renderer, parent, true);
    renderer.popTarget();
}

Image* RenderTexture::newImage() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pixelsWide_) * pixelsHigh_ * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    // Rows follow each other without padding, as the size of the vector assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixelsWide_, pixelsHigh_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    std::vector<std::uint8_t> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(pixelsWide_) * 4;
    // glReadPixels delivers the bottom row first, so rows are copied in reverse: with a height of
    // 4, output row 0 comes from row 3.
    for (int y = 0; y < pixelsHigh_; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((pixelsHigh_ - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    Image* image = Image::create();
    image->initWithRawData(flipped.data(), pixelsWide_, pixelsHigh_, true);
    return image;
}

}  // namespace stage
