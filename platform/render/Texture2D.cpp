#include "platform/render/Texture2D.h"

#include "platform/core/scene/Director.h"
#include "platform/render/GL.h"
#include "platform/render/Image.h"

namespace stage {

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (image == nullptr || image->getWidth() <= 0) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->width_ = image->getWidth();
    texture->height_ = image->getHeight();
    texture->pixels_.assign(image->getData(), image->getData() + image->getDataLen());
    if (!image->isPremultipliedAlpha()) {
        for (std::size_t i = 0; i < texture->pixels_.size(); i += 4) {
            const unsigned a = texture->pixels_[i + 3];
            for (int c = 0; c < 3; ++c) {
                texture->pixels_[i + c] = static_cast<std::uint8_t>((texture->pixels_[i + c] * a + 127) / 255);
            }
        }
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createForTarget(unsigned glTexture, int width, int height) {
    auto* texture = new Texture2D();
    texture->name_ = glTexture;
    texture->width_ = width;
    texture->height_ = height;
    texture->owned_ = false;
    texture->autorelease();
    return texture;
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
        name_ = 0;
    }
}

unsigned Texture2D::getName() {
    if (name_ != 0 || !owned_ || pixels_.empty()) {
        return name_;
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name_;
}

}  // namespace stage
