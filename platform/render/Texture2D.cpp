/*
 * Keeps a texture's pixels in memory until getName uploads them, and afterwards sends only the
 * rectangles that updatePixels has recorded. A zero name_ means there is nothing on the GPU yet,
 * which is also the state invalidate restores. File textures give up their memory copy after
 * upload and restorePixels reads it back, while others keep theirs because they have no other
 * source.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>

#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Director.h"
#include "platform/render/GL.h"
#include "platform/render/Image.h"

namespace stage {

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (image == nullptr || image->getWidth() <= 0) {
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    if (!image->isPremultipliedAlpha()) {
        Image::premultiply(pixels.data(), pixels.size());
    }
    return createWithPixels(std::move(pixels), image->getWidth(), image->getHeight());
}

Texture2D* Texture2D::createTakingPixels(Image* image) {
    if (image == nullptr || image->getWidth() <= 0) {
        return nullptr;
    }
    // The size is read before the pixels are taken, so it does not depend on the state that leaves
    // the image in.
    const int width = image->getWidth();
    const int height = image->getHeight();
    return createWithPixels(image->takePixels(), width, height);
}

Texture2D* Texture2D::createWithPixels(std::vector<std::uint8_t> pixels, int width, int height) {
    auto* texture = new Texture2D();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(pixels);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createForTarget(unsigned glTexture, int width, int height) {
    auto* texture = new Texture2D();
    texture->name_ = glTexture;
    texture->width_ = width;
    texture->height_ = height;
    // Marks the GL name as someone else's: the destructor will not delete it, and invalidate and
    // updatePixels leave it alone.
    texture->owned_ = false;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->width_ = width;
    texture->height_ = height;
    // The cast comes first so that the product is computed in size_t rather than int. Zero bytes
    // are transparent black, which is valid premultiplied colour.
    texture->pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    texture->autorelease();
    return texture;
}

void Texture2D::updatePixels(int x, int y, int width, int height, const std::uint8_t* rgba) {
    // The rectangle is written into the memory copy, so a file texture that dropped its copy must
    // read it back first.
    if (pixels_.empty() && !restorePixels()) {
        return;
    }
    if (!owned_ || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ ||
        y + height > height_) {
        return;
    }
    for (int row = 0; row < height; ++row) {
        // The source rows are packed but the target rows lie width_ pixels apart. In a texture 256
        // wide, row 1 of a block at (4, 2) starts at byte (3 * 256 + 4) * 4 = 3088.
        std::copy_n(rgba + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width) * 4,
                    pixels_.begin() + (static_cast<std::ptrdiff_t>(y + row) * width_ + x) * 4);
    }
    ++version_;
    // Before the first upload no record is needed, since the full upload will include the change.
    if (name_ != 0) {
        dirty_.push_back({x, y, width, height});
    }
}

Texture2D::~Texture2D() {
    if (owned_ && name_ != 0) {
        glDeleteTextures(1, &name_);
    }
}

Size Texture2D::getContentSize() const {
    const float scale = Director::getInstance().getContentScaleFactor();
    return {width_ / scale, height_ / scale};
}

void Texture2D::invalidate() {
    if (owned_) {
        // The name is dropped without a GL delete because it belonged to the lost context, where
        // the same number may now mean another texture.
        name_ = 0;
        ++version_;
    }
}

unsigned Texture2D::getName() {
    if (name_ != 0 && !dirty_.empty()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        // Tells GL that rows are a full texture width apart, though only part of each is sent. It
        // is set back to 0 below, or later uploads would read their rows with this spacing.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
        for (const Dirty& d : dirty_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, d.x, d.y, d.width, d.height, GL_RGBA,
                            GL_UNSIGNED_BYTE,
                            pixels_.data() + (static_cast<std::size_t>(d.y) * width_ + d.x) * 4);
        }
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        dirty_.clear();
    }
    // Returns 0 when an owned texture has no pixels and cannot read them back.
    if (name_ != 0 || !owned_ || (pixels_.empty() && !restorePixels())) {
        return name_;
    }
    // Rectangles recorded before an invalidate are covered by the full upload.
    dirty_.clear();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!sourceFile_.empty()) {
        // Swapping with an empty vector frees the memory, which clear() need not do.
        std::vector<std::uint8_t>().swap(pixels_);
    }
    return name_;
}

bool Texture2D::restorePixels() {
    if (sourceFile_.empty()) {
        return false;
    }
    RefPtr<Image> image = Image::create();
    // The size must match because uploads and row offsets use the stored width and height; a file
    // changed on disk could otherwise cause reads past the buffer.
    if (!image->initWithImageFile(sourceFile_) || image->getWidth() != width_ ||
        image->getHeight() != height_) {
        return false;
    }
    pixels_ = image->takePixels();
    return true;
}

}  // namespace stage
