/*
 * Shares one texture per key and loads picture files on demand. File names are resolved to full
 * paths first, so different spellings of one file find the same entry. The map holds a reference
 * to each texture, as do the sprite frames that use it, so removal from the cache does not take a
 * texture away from a sprite on screen.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"

namespace stage {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        Log::printf(LogLevel::Warning, "stage", "no picture named %s", file.c_str());
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(path)) {
        return cached;
    }
    RefPtr<Image> image = Image::create();
    if (!image->initWithImageFile(path)) {
        Log::printf(LogLevel::Warning, "stage", "%s is not a picture", path.c_str());
        return nullptr;
    }
    Texture2D* texture = keep(Texture2D::createTakingPixels(image.get()), path);
    if (texture != nullptr) {
        // Must come before getName, which drops the memory copy only when it knows a file to read
        // it back from.
        texture->setSourceFile(path);
        // With a context at hand the picture goes to the GPU now and its memory
        // copy is dropped, before the first frame's shader compiles want memory too.
        if (SDL_GL_GetCurrentContext() != nullptr) {
            // Called for its upload; without a context that waits until the texture is first used.
            texture->getName();
        }
    }
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    // No lookup is made, so an image given under a known key replaces the older texture there.
    return keep(Texture2D::createWithImage(image), key);
}

Texture2D* TextureCache::keep(Texture2D* texture, const std::string& key) {
    // Null never enters the map, which lets invalidateAll use its entries unchecked. A failed load
    // also leaves an existing entry in place.
    if (texture != nullptr) {
        textures_[key] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

// Meant for a lost GL context: each texture uploads again at its next getName.
void TextureCache::invalidateAll() {
    for (auto& [key, texture] : textures_) {
        texture->invalidate();
    }
    if (white_) {
        white_->invalidate();
    }
}

Texture2D* TextureCache::getWhiteTexture() {
    // Made on first use and held outside the map, so removeAllTextures leaves it in place.
    if (!white_) {
        const std::uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                        255, 255, 255, 255, 255, 255, 255, 255};
        RefPtr<Image> image = Image::create();
        image->initWithRawData(white, 2, 2, true);
        white_ = Texture2D::createWithImage(image.get());
    }
    return white_.get();
}

}  // namespace stage
