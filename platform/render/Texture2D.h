#pragma once
// A texture: premultiplied RGBA pixels kept in memory and uploaded to the
// GPU on first use, so textures can be made before a window exists and are
// restored after a lost context by uploading again. A texture can also wrap
// a render target's GL texture, which it does not own.
#include <cstdint>
#include <vector>

#include "platform/core/base/Rect.h"
#include "platform/core/base/Ref.h"

namespace stage {

class Image;

class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image* image);
    static Texture2D* createForTarget(unsigned glTexture, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in points at the current content scale.
    Size getContentSize() const;
    // The GL texture, uploading it first when needed.
    unsigned getName();
    void invalidate();
    bool hasPremultipliedAlpha() const { return true; }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    ~Texture2D() override;

private:
    Texture2D() = default;

    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    unsigned name_ = 0;
    bool owned_ = true;
};

}  // namespace stage
