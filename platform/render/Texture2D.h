#pragma once
// A texture: premultiplied RGBA pixels kept in memory and uploaded to the
// GPU on first use, so textures can be made before a window exists and are
// restored after a lost context by uploading again. A texture can also wrap
// a render target's GL texture, which it does not own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/base/Rect.h"
#include "platform/core/base/Ref.h"

namespace stage {

class Image;

class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image* image);
    // As createWithImage, but takes the image's pixels rather than copying them.
    static Texture2D* createTakingPixels(Image* image);
    static Texture2D* createForTarget(unsigned glTexture, int width, int height);
    // Transparent pixels to be filled in with updatePixels (a shared atlas).
    static Texture2D* createEmpty(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in points at the current content scale.
    Size getContentSize() const;
    // The GL texture, uploading it first when needed.
    unsigned getName();
    // The pixels can be read again from this picture file: the memory copy
    // is dropped once the GPU holds them, and read back when needed.
    void setSourceFile(const std::string& path) { sourceFile_ = path; }
    void invalidate();
    // Replaces a rectangle (premultiplied RGBA rows, top down); the GPU copy
    // follows at the next use.
    void updatePixels(int x, int y, int width, int height, const std::uint8_t* rgba);
    bool hasPremultipliedAlpha() const { return true; }
    // Changes whenever the pixels do; a wrapped render target's pixels are
    // drawn by the GPU, so such a texture may change at any time.
    unsigned getVersion() const { return version_; }
    bool isOwned() const { return owned_; }
    // Empty for a picture file's texture while the GPU holds its pixels.
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    ~Texture2D() override;

private:
    Texture2D() = default;
    static Texture2D* createWithPixels(std::vector<std::uint8_t> pixels, int width, int height);
    // Reads a file texture's pixels again; false when the file is gone.
    bool restorePixels();

    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    unsigned name_ = 0;
    bool owned_ = true;
    unsigned version_ = 0;
    std::string sourceFile_;
    struct Dirty {
        int x, y, width, height;
    };
    std::vector<Dirty> dirty_;
};

}  // namespace stage
