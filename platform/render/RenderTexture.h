#pragma once
// An off-screen RGBA8 target with a depth-stencil buffer (0x88F0) that
// nodes can be drawn into, read back as an image, or shown as a sprite.
// Needs the window's GL context.
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Node.h"
#include "platform/render/Sprite.h"

namespace stage {

class Image;
class Renderer;

class RenderTexture : public Node {
public:
    // Size in points; the pixels follow the content scale. Null without a GPU.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    // Draws `node` as it would appear on screen (its world transform).
    void renderNode(Node* node, Renderer& renderer, const Color4F& clear = {0, 0, 0, 0});
    // Draws `node` under the given parent transform instead of its own parents'.
    void renderNode(Node* node, Renderer& renderer, const AffineTransform& parent,
                    const Color4F& clear);
    // The pixels, rows from the top, straight alpha; autoreleased.
    Image* newImage() const;
    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }

private:
    RenderTexture() = default;

    unsigned frameBuffer_ = 0, colour_ = 0, depthStencil_ = 0;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    Size points_;
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
};

}  // namespace stage
