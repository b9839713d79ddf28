#pragma once
// Textures by key: a file's full path, or any key given with an image (a
// downloaded picture's URL, for example).
#include <map>
#include <string>

#include "platform/core/base/RefPtr.h"
#include "platform/render/Texture2D.h"

namespace stage {

class Image;

class TextureCache {
public:
    static TextureCache& getInstance();

    // Null when the file is missing or not a picture.
    Texture2D* addImage(const std::string& file);
    Texture2D* addImage(const Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    void invalidateAll();
    // A 2 × 2 white texture for plain coloured quads.
    Texture2D* getWhiteTexture();

private:
    Texture2D* keep(Texture2D* texture, const std::string& key);
    std::map<std::string, RefPtr<Texture2D>> textures_;
    RefPtr<Texture2D> white_;
};

}  // namespace stage
